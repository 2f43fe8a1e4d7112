/*
 * Launches the whole game, calls its tracker or its attribution SDK, and compares what reached the
 * services with the exact list expected. ElementsAre fixes both the number and the order of the
 * reports, so an extra report fails a test just as a lacking one does. TakeReports() empties the
 * list, which lets a test check one call at a time.
 */
#include "engine/sdk/attribution.h"
#include "services/ads/advertising_config.h"
#include "services/attribution/adjust_config.h"
#include "services/services_fixture.h"
#include "services/tracking/tracker.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using enum ITracker::LevelStatus;

// Attribution reports are matched by their start, since the game adds its global parameters.
class TrackingTest : public ServicesFixture {
 protected:
  // Throws away the reports of the launch, so that a test sees only those it causes itself.
  ITracker& LaunchQuietly() {
    Launch();
    TakeReports();
    return *context().trackingService().Value;
  }
};

TEST_F(TrackingTest, LevelEventsCarryTheirLengthAndMilestones) {
  ITracker& tracker = LaunchQuietly();
  tracker.TrackLevelStatus(10, ITracker::LevelStatus::Start);
  // Level 10 is a milestone and brings a second report to each service; level 11 below brings
  // none.
  EXPECT_THAT(TakeReports(),
              ElementsAre(StartsWith("attribution r6bqx4 level_id=10 status=start length=0"),
                          StartsWith("attribution m4qxz6"),
                          "analytics level level_id=10 status=Start", "analytics level_10"));

  // Lengths are in whole seconds. Lose comes after 7.9 and gives 7; it leaves the count running,
  // so Restart comes at 15.8 and gives 15. Restart begins a new count, which is why LoseRestart is
  // back at 7. Continue reports 0 and also begins anew, so Complete has 7.
  const std::pair<ITracker::LevelStatus, std::string> kSteps[] = {
      {Lose, "lose length=7"},
      {Restart, "restart length=15"},
      {LoseRestart, "lose_restart length=7"},
      {Continue, "continue length=0"},
      {Complete, "complete length=7"}};
  for (const auto& [status, expected] : kSteps) {
    // The fraction shows that lengths are cut off, as rounding would give 8.
    wallClock.Advance(TimeSpan::FromSeconds(7.9));
    tracker.TrackLevelStatus(11, status);
    EXPECT_THAT(TakeReports(),
                ElementsAre(StartsWith("attribution r6bqx4 level_id=11 status=" + expected),
                            "analytics level level_id=11 status=" + EnumName(status)));
  }
}

TEST_F(TrackingTest, ItemsAreReportedToBothServicesButGemsOnlyToAnalytics) {
  ITracker& tracker = LaunchQuietly();
  tracker.TrackBoosterReceive(BoosterType::Joker, "ad", "gift", 2, 5);
  tracker.TrackCurrencySpend(CurrencyType::Coins, "level", "hint", 2.5, 40);
  // No attribution report is expected for gems, so the three calls make five reports. For the
  // others, attribution comes before analytics.
  tracker.TrackCurrencySpend(CurrencyType::Gems, "level", "hint", 1, 0);
  EXPECT_THAT(
      TakeReports(),
      ElementsAre(StartsWith("attribution w3jzc9 get_spent=get action_group=ad object_name=gift "
                             "booster_name=Joker value_delta=2 value_balance=5"),
                  "analytics booster_receive type=Joker action_group=ad amount=2",
                  StartsWith("attribution h8tkq2 get_spent=spent action_group=level "
                             "object_name=hint value_delta=2.5 value_balance=40"),
                  "analytics currency_spend type=Coins action_group=level amount=2.5",
                  "analytics currency_spend type=Gems action_group=level amount=1"));
}

TEST_F(TrackingTest, WithoutAnalyticsOnlyAttributionReportsWithTheLatestGlobalParameters) {
  SetServices(R"({"analyticsUnavailable": true})");
  ITracker& tracker = LaunchQuietly();
  // Setting the parameter sends nothing by itself. The full match below, without StartsWith,
  // proves that 4 has replaced 3.
  tracker.TrackLevelIdGlobalParameter(3);
  tracker.TrackLevelIdGlobalParameter(4);
  tracker.TrackTutorialComplete();
  EXPECT_THAT(TakeReports(), ElementsAre("attribution m5vzw7 level_id_global=4"));
  EXPECT_TRUE(
      log.Contains("[Firebase] Init failed: [Firebase] dependencies unavailable: Disabled"));
}

TEST_F(TrackingTest, TheInstallReferrerNamesTheCampaign) {
  Launch();
  // Without JSON, network and campaign are taken as they are. With it, even "{}", the network
  // becomes Facebook, and the campaign is the group name in the JSON or else "unknown".
  const std::pair<std::optional<InstallSource>, std::string> kCases[] = {
      {std::nullopt, "none/none"},
      {InstallSource{"net", "spring", ""}, "net/spring"},
      {InstallSource{"net", "spring", "{}"}, "Facebook/unknown"},
      {InstallSource{"", "",
                     R"({"FbReferrerData": {"fb_install_referrer_campaign_group_name": "x"}})"},
       "Facebook/x"}};
  for (const auto& [source, expected] : kCases) {
    // The cases share one launch, so each source must also replace the result of the one before.
    Attribution::Current().onSourceChanged.Raise(source);
    const auto& attribution = context().adjustAttribution();
    EXPECT_EQ(attribution.Network + "/" + attribution.Campaign, expected);
  }
}

TEST_F(TrackingTest, TheSdkKeyAndTheAppTokenAreWrittenNowhere) {
  Launch();
  std::vector<std::string> written = TakeReports();
  // With no reports, the check below would look at the log alone.
  ASSERT_FALSE(written.empty());
  written.insert(written.end(), log.lines().begin(), log.lines().end());
  for (const std::string& secret : {context().advertisingConfig().Value->MaxSdkKey,
                                    context().adjustConfig().Value->AdjustAppToken}) {
    EXPECT_THAT(written, testing::Each(testing::Not(testing::HasSubstr(secret))));
  }
}

}  // namespace
}  // namespace tessera
