/*
 * Runs fullscreen and banner ads in a headless host and checks which events they raise, in what
 * order, and which part of the screen they cover. The fixture subscribes to the events before a
 * test loads an ad, and LoadAndShow clears what loading raised, so the lists compared later begin
 * with the show itself. A separate test fills a size-capped event log and reads it back.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/host/headless_host.h"
#include "engine/scene/scene.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/local/event_log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "support/engine/folders.h"
#include "support/engine/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum AdEvent::Kind;

class LocalAdsTest : public testing::Test {
 protected:
  LocalAdsTest() {
    host.Start("");
    ads().onEvent.Add({}, [this](const AdEvent& event) { events.push_back(event.kind); });
  }

  static AdMediation& ads() { return AdMediation::Current(); }
  static SceneObject* Find(std::string_view name) { return Scene::Current().root().Find(name); }
  static bool IsCovered(Vec2 position) {
    std::vector<RaycastHit> hits;
    EventSystem::Current().Raycast(position, hits);
    return !hits.empty();
  }

  // The step lets the load finish before the show. ShowFullscreen raises nothing from inside the
  // call, so callers must step or run the host before they compare events.
  void LoadAndShow(AdFormat format) {
    ads().Load(format, "unit");
    host.Step();
    events.clear();
    ads().ShowFullscreen(format, "unit", "place");
    EXPECT_THAT(events, ElementsAre());
  }

  void TapClose() {
    host.Tap(Find("CloseAdButton")->Require<RectTransform>().position());
    host.Step();
  }

  LogCapture log;
  HeadlessHost host;
  std::vector<AdEvent::Kind> events;
};

TEST_F(LocalAdsTest, RewardsOnlyWhenTheCountdownRunsOut) {
  LoadAndShow(AdFormat::Rewarded);
  // The reward falls due between 2.8 and 3.1 seconds. Closing just before it gives Hidden alone,
  // and the extra second shows that no late reward follows.
  host.RunFor(2.8);
  TapClose();
  host.RunFor(1);
  EXPECT_THAT(events, ElementsAre(Displayed, RevenuePaid, Hidden));

  LoadAndShow(AdFormat::Rewarded);
  host.RunFor(3.1);
  EXPECT_THAT(events, ElementsAre(Displayed, RevenuePaid, RewardReceived, Hidden));
  EXPECT_FALSE(ads().IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(LocalAdsTest, AnInterstitialCoversTheScreenAndCanBeClosedAfterAMoment) {
  LoadAndShow(AdFormat::Interstitial);
  // Comes too early to close the ad: five seconds later the screen is still covered, and only then
  // does the same tap work.
  TapClose();
  host.RunFor(5);
  EXPECT_TRUE(IsCovered({2, 2}));
  TapClose();
  EXPECT_FALSE(IsCovered({2, 2}));
  EXPECT_THAT(events, ElementsAre(Displayed, RevenuePaid, Hidden));
}

TEST_F(LocalAdsTest, AShowEndsAlsoWithoutItsTemplate) {
  // A lone brace is not valid JSON, so the template cannot be built, yet the show must still
  // report its end.
  host.resources.Override("templates/Sdk/Rewarded.json", "{");
  LoadAndShow(AdFormat::Rewarded);
  host.Step();
  EXPECT_THAT(events, ElementsAre(DisplayFailed));
}

TEST_F(LocalAdsTest, TheBannerTakesJustTheRoomItReports) {
  ads().Load(AdFormat::Banner, "unit");
  host.Step();
  ads().ShowBanner("unit");
  // Worked out once, before the resizes, so the banner must keep this height in pixels at both
  // sizes.
  const float height = ads().AdaptiveBannerHeight(540) * ads().screenDensity();
  for (const Vec2i size : {Vec2i(540, 1080), Vec2i(360, 840)}) {
    host.screen.Resize(size);
    host.Step();
    EXPECT_TRUE(IsCovered({2, height - 1}));
    EXPECT_FALSE(IsCovered({2, height + 1}));
  }
  ads().HideBanner("unit");
  EXPECT_FALSE(IsCovered({2, 2}));
}

TEST_F(LocalAdsTest, TheDebuggerOpens) {
  ads().ShowDebugger();
  EXPECT_THAT(log.errors(), ElementsAre());
}

TEST(EventLogTest, KeepsTheNewestWholeLinesWithinItsCap) {
  constexpr std::size_t kCap = 1000;
  const WallClock clock;
  const TemporaryFolder folder;
  const auto file = folder.path() / "events.jsonl";
  EventLog log(file, kCap);
  for (double n = 1; n <= 100; ++n) {
    // The line break must be escaped in the file; a raw one would split the record and break the
    // parsing below.
    log.Append("test", "two\nlines", {{"n", n}});
    ASSERT_LE(std::filesystem::file_size(file), kCap);
  }

  std::vector<int> numbers;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    numbers.push_back((*ParseJson(line))["parameters"]["n"]);
  }
  ASSERT_GT(numbers.size(), 3u);
  EXPECT_EQ(numbers.back(), 100);
  // With 7 lines left the first must be 101 - 7 = 94, so only the oldest were dropped.
  EXPECT_EQ(numbers.front(), 101 - std::ssize(numbers));
}

}  // namespace
}  // namespace engine
