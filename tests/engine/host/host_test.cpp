/*
 * Tests the order and the rules of a frame on a host without a window. The fixture starts the
 * host, adds a Witness script to the current scene, and the tests then step, press, pause or quit
 * by hand. Witness appends a word for a callback it receives, so comparing its list shows missing
 * and repeated calls as well as wrong order.
 */
#include <gmock/gmock.h>

#include "engine/animation/animate.h"
#include "engine/audio/audio_source.h"
#include "engine/core/completions.h"
#include "engine/core/frame_clock.h"
#include "engine/host/headless_host.h"
#include "engine/io/web_client.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "support/engine/folders.h"
#include "support/engine/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Notes the calls it gets. On a pause it also notes the frame time and the touches.
class Witness final : public Script {
 public:
  Calls calls;
  // No frame time is negative, so this value shows that no pause has come yet.
  float pauseDeltaTime = -1;
  std::vector<Touch> pauseTouches;

 private:
  void EarlyUpdate() override { calls.push_back("early"); }
  void Update() override { calls.push_back("update"); }
  void LateUpdate() override { calls.push_back("late"); }
  void OnFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
  void OnQuit() override { calls.push_back("quit"); }
  void OnPause(bool paused) override {
    calls.push_back(paused ? "pause" : "resume");
    pauseDeltaTime = FrameClock::Current().unscaledDeltaTime();
    // Copied, because the touches change with later frames.
    pauseTouches.assign(Input::Current().touches().begin(), Input::Current().touches().end());
  }
};

// The list is taken by reference and used after the routine has been suspended, so it must outlive
// the routine.
Routine NoteNextFrame(Calls& calls) {
  co_await NextFrame();
  calls.push_back("routine");
}

class HostTest : public testing::Test {
 protected:
  Witness& Start() {
    host.Start("");
    return Scene::Current().Create("Witness").Add<Witness>();
  }

  HeadlessHost host;
  // Members are initialised in the order of declaration, and Start uses the host, so this must
  // stay below it.
  Witness& witness = Start();
};

TEST_F(HostTest, AFrameRunsInItsOneOrder) {
  // The three are queued in another order than they run in, so the order below comes from the
  // frame itself.
  Animate::Delay(witness, 0, [&] { witness.calls.push_back("tween"); });
  witness.StartRoutine(NoteNextFrame(witness.calls));
  Completions::Current().Post(witness, [&] { witness.calls.push_back("completion"); });
  host.Step();
  EXPECT_THAT(witness.calls,
              ElementsAre("completion", "early", "update", "routine", "tween", "late"));
}

TEST_F(HostTest, QuittingWaitsForTheFrameAndPausesFirst) {
  Completions::Current().Post({}, [] { Application::Current().Quit(); });
  // Quit is called before the scripts' early update, yet the frame runs to its end. The other two
  // steps and the second Quit add nothing.
  host.Step(3);
  host.Quit();
  EXPECT_THAT(witness.calls, ElementsAre("early", "update", "late", "pause", "quit"));
}

TEST_F(HostTest, ScriptsHearOnlyOfChangesOfFocusAndPause) {
  // The first round changes nothing, as the host starts focused and running, and the third repeats
  // the second. Neither is heard.
  for (const bool away : {false, true, true, false}) {
    host.SetFocused(!away);
    host.SetPaused(away);
  }
  EXPECT_THAT(witness.calls, ElementsAre("blur", "pause", "focus", "resume"));
}

TEST_F(HostTest, APauseTakesNoTimeRepeatsNoPressAndCancelsTheTouch) {
  host.Press({10, 20});
  host.SetPaused(true);
  EXPECT_EQ(witness.pauseDeltaTime, 0);
  // The touch is Stationary and not Began, so a script that reads touches during a pause does not
  // take the press for a new one.
  EXPECT_THAT(witness.pauseTouches, ElementsAre(Touch{0, TouchPhase::Stationary, {10, 20}}));

  host.Step();
  EXPECT_EQ(Input::Current().touches()[0].phase, TouchPhase::Canceled);
}

// A finger held while another window takes over would otherwise drag a card when the player is
// long gone.
TEST_F(HostTest, LosingFocusCancelsTheTouch) {
  host.Press({10, 20});
  host.SetFocused(false);
  host.Step();
  EXPECT_THAT(Input::Current().touches(), ElementsAre(Touch{0, TouchPhase::Canceled, {10, 20}}));
}

TEST_F(HostTest, SteppingMovesTheWallClockButDoesNotOutrunTheNetwork) {
  const DateTime start = host.wallClock.utcNow();
  host.RunFor(2);
  EXPECT_NEAR((host.wallClock.utcNow() - start).totalSeconds(), 2, 1e-3);

  // The server never answers, so the request ends by its timeout of 0.1 s. If steps ran much
  // faster than real time, the limit of 1 s would be used up before that.
  const LoopbackServer server(LoopbackServer::Silence());
  bool answered = false;
  WebClient::Current().Head({}, server.url(), 0.1f, [&](const WebResponse&) { answered = true; });
  EXPECT_TRUE(host.RunUntil([&] { return answered; }, 1));
}

TEST_F(HostTest, AnAudioSourceScalesTheVolumeAndIsSilentWhenInactive) {
  host.resources.Override("sounds/Click.wav", "");
  const Asset<AudioClip> click = host.resources.Load<AudioClip>("Click");
  auto& source = witness.object().Add<AudioSource>();
  source.volume = 0.5f;
  source.PlayOneShot(click, 0.5f);
  // Neither a null clip nor an inactive object plays anything, which leaves one sound at 0.5 * 0.5
  // = 0.25.
  source.PlayOneShot(nullptr);
  source.object().SetActive(false);
  source.PlayOneShot(click);
  EXPECT_THAT(host.audio.played, ElementsAre(RecordingAudio::Sound{"Click", 0.25f}));
}

TEST(HeadlessHost, APauseSavesThePreferencesForTheNextLaunch) {
  const TemporaryFolder folder;
  HeadlessHost host({.dataFolder = folder.path()});
  host.Start("");
  host.preferences.SetInt("coins", 5);
  host.SetPaused(true);
  // The first host is still alive here, so the value must have been written by the pause and not
  // by its destructor.
  EXPECT_EQ(HeadlessHost({.dataFolder = folder.path()}).preferences.GetInt("coins"), 5);
}

}  // namespace
}  // namespace engine
