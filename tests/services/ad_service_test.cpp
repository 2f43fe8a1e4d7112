/*
 * Drives the ad service against a scripted mediation, with no game around it: a test reports ad
 * events by unit id and then checks what was loaded, shown and answered. Start() replaces the
 * service but keeps the host, its preferences and the mediation, so load counts and stored retry
 * data carry over from launch to launch. The answer to a show arrives on a later host step, so a
 * test has to step the host before it checks.
 */
#include "services/ads/ad_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/frame_clock.h"
#include "engine/host/headless_host.h"
#include "services/ads/ad_unit_factory.h"
#include "services/scripted_mediation.h"
#include "support/engine/log_capture.h"

namespace tessera {
namespace {

using namespace engine;
using testing::ElementsAre;
using enum AdEvent::Kind;

class AdServiceTest : public testing::Test {
 protected:
  AdServiceTest() {
    host.Start("");
    sdk.emplace();
  }

  // Each start stands for a launch of the game.
  void Start(std::string_view units) {
    IAdvertisingConfig config;
    config.AdUnits = FromJsonText<std::vector<AdUnitDesc>>(units);
    ads.emplace(std::make_unique<AdUnitFactory>());
    // Subscribes before Initialize() so that no change of state is missed.
    ads->OnStateChanged.Subscribe({ECS::kForever, [this](AdType, bool ready) { isReady = ready; }});
    ads->Initialize(config);
  }

  void ShowRewarded() {
    ads->ShowRewarded("place", [this](bool watched) { answers.push_back(watched); });
  }

  // Fails the loads of unit "a" until it stops trying, and gives the seconds before each retry.
  std::vector<int> RetryDelays(std::size_t most) {
    std::vector<int> delays;
    while (delays.size() < most) {
      const int loads = sdk->loadCount;
      const double start = FrameClock::Current().unscaledTime();
      const auto waited = [start] { return FrameClock::Current().unscaledTime() - start; };
      sdk->Report("a", LoadFailed);
      while (sdk->loadCount == loads && waited() < 200) host.Step(1, 0.1f);
      // No load within 200 seconds means that the unit has given up; the longest delay expected
      // below is 160.
      if (sdk->loadCount == loads) break;
      delays.push_back(static_cast<int>(std::round(waited())));
    }
    return delays;
  }

  // Members are destroyed in reverse order, so the service goes before the mediation and the host
  // it runs on.
  LogCapture log;
  HeadlessHost host;
  std::optional<ScriptedMediation> sdk;
  std::optional<AdService> ads;
  std::vector<bool> answers;
  bool isReady = false;
};

TEST_F(AdServiceTest, PrefersTheHighValueUnitAndIsReadyWhileAnyUnitIs) {
  Start(R"([{"Id": "regular"}, {"Id": "high", "Value": "High"}])");
  sdk->Report("regular", Loaded);
  sdk->Report("high", Loaded);
  for (const char* id : {"high", "regular"}) {
    EXPECT_TRUE(isReady);
    ShowRewarded();
    sdk->Report(id, Displayed);
    sdk->Report(id, Hidden);
  }
  EXPECT_FALSE(isReady);
  EXPECT_THAT(sdk->shown, ElementsAre("high", "regular"));
  EXPECT_EQ(sdk->loadCount, 4);
}

TEST_F(AdServiceTest, AnswersEveryShowOnceAndNeverInsideTheCall) {
  Start(R"([{"Id": "a"}])");
  ShowRewarded();
  EXPECT_THAT(answers, ElementsAre());
  host.Step(2);
  EXPECT_THAT(answers, ElementsAre(false));

  // A reward counts only when it comes before the end of the show. One after Hidden is too late,
  // and a failed display cancels one already received; the extra Hidden must not bring a second
  // answer.
  const std::pair<std::vector<AdEvent::Kind>, bool> kEndings[] = {
      {{RewardReceived, Hidden}, true},
      {{Hidden, RewardReceived, Hidden}, false},
      {{RewardReceived, DisplayFailed, Hidden}, false}};
  for (const auto& [events, watched] : kEndings) {
    answers.clear();
    sdk->Report("a", Loaded);
    ShowRewarded();
    for (const AdEvent::Kind kind : events) sdk->Report("a", kind);
    host.Step();
    EXPECT_THAT(answers, ElementsAre(watched));
  }

  // A unit that is asked directly, with nothing loaded, answers in the same way.
  const std::unique_ptr<IAdUnit> unit = AdUnitFactory().CreateAdUnit({.Id = "b"});
  unit->Initialize();
  answers.clear();
  dynamic_cast<IRewardedAdUnit&>(*unit).Show("place",
                                             [this](bool watched) { answers.push_back(watched); });
  EXPECT_THAT(answers, ElementsAre());
  host.Step(2);
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdServiceTest, SkipsUnitsOfOtherPlatformsAndSdks) {
  Start(R"([{"Id": "a", "Platform": "iOS"}, {"Id": "b", "Sdk": 7}, {"Id": "c"}])");
  EXPECT_EQ(sdk->loadCount, 1);
  EXPECT_THAT(log.errors(), ElementsAre("Unsupported Sdk:7"));
}

TEST_F(AdServiceTest, HidesABannerThatIsNoLongerThePickAndKeepsTheTallestHeight) {
  Start(R"([{"Id": "a", "Type": "Banner"}, {"Id": "b", "Type": "Banner", "Value": "High"}])");
  sdk->Report("a", Loaded);
  ads->ShowBanner();
  EXPECT_THAT(sdk->shown, ElementsAre("a"));
  host.screen.Resize({360, 840});
  sdk->Report("b", Loaded);
  sdk->Report("a", LoadFailed);
  ads->HideBanner();
  // The scripted SDK drops an id only when that banner is hidden, so an empty list proves that a
  // was taken down too.
  EXPECT_THAT(sdk->shown, ElementsAre());
  EXPECT_EQ(ads->bottomBannerHeight(), 60);
}

TEST_F(AdServiceTest, ARegularUnitDoublesItsRetryDelayUntilItLoads) {
  Start(R"([{"Id": "a"}])");
  // With game time stopped, the delays can only pass in unscaled time.
  FrameClock::Current().timeScale(0);
  EXPECT_THAT(RetryDelays(3), ElementsAre(2, 4, 8));
  sdk->Report("a", Loaded);
  ShowRewarded();
  sdk->Report("a", Hidden);
  EXPECT_THAT(RetryDelays(1), ElementsAre(2));
}

TEST_F(AdServiceTest, AHighValueUnitTriesLessWithEveryUnfilledLaunch) {
  const auto launch = [this](std::size_t mostRetries = 200) {
    Start(R"([{"Id": "a", "Value": "High"}])");
    return RetryDelays(mostRetries);
  };
  // Seven retries stop short of the limit, so this launch is not yet noted as unfilled.
  EXPECT_THAT(launch(7), ElementsAre(2, 4, 8, 16, 32, 64, 64));
  EXPECT_FALSE(host.preferences.Has("hcpm_session_a"));
  EXPECT_EQ(launch().size(), 98u);
  // Each unfilled launch raises the first delay by one second, and the delay then doubles five
  // times: 3 becomes 3 * 32 = 96. After four unfilled launches the next makes no retry at all.
  EXPECT_THAT(launch(), ElementsAre(3, 6, 12, 24, 48, 96));
  EXPECT_THAT(launch(), ElementsAre(4, 8, 16, 32, 64, 128));
  EXPECT_THAT(launch(), ElementsAre(5, 10, 20, 40, 80, 160));
  EXPECT_THAT(launch(), ElementsAre());

  sdk->Report("a", Loaded);
  ShowRewarded();
  // One fill brings back six retries, not the 98 of a fresh start.
  EXPECT_EQ(launch().size(), 6u);
  EXPECT_EQ(host.preferences.GetInt("hcpm_session_a"), 5);
}

}  // namespace
}  // namespace tessera
