/*
 * Drives the level flow and the economy and compares the reports they send with expected lines of
 * text. A recording tracker takes the place of the context's tracking service and appends one line
 * per report it notes; Calls() steps a few frames, hands the lines over and leaves the list empty,
 * so an expectation covers just what came since the one before. Record() comes after the table or
 * the launch is ready, because reports sent earlier would otherwise lead the list. The experiment
 * test reads the log for what a launch reports before a recorder can be set.
 */
#include <fmt/ranges.h>

#include "economy_fixture.h"
#include "engine/sdk/local/local_settings.h"
#include "services/tracking/tracker.h"
#include "support/game/tutorial.h"

namespace tessera {
namespace {

using std::string;
using testing::ElementsAre;
using testing::IsEmpty;

class RecordingTracker final : public ITracker {
 public:
  std::vector<string> calls;

 private:
  void Note(const auto&... parts) {
    // std::tie holds the parts by reference as one tuple, which fmt::join writes with single
    // spaces. Whole doubles come out without a fraction, so the parts "Use", "Hint", 1.0 and 0.0
    // give the line "Use Hint 1 0".
    calls.push_back(fmt::to_string(fmt::join(std::tie(parts...), " ")));
  }

  void TrackLevelStatus(int id, LevelStatus status) override { Note(EnumName(status), id); }
  // Notes the id it is given, which in the tests below stays one behind the level being played
  // until that level is won: 0 on entering level 1, 1 once it is complete.
  void TrackLevelIdGlobalParameter(int id) override { Note("Won", id); }
  void TrackTutorialComplete() override { Note("Tutorial"); }
  void TrackExperimentName(const string& name) override { Note("Experiment", name); }
  void TrackExperimentGroup(const string& group) override { Note("Group", group); }
  void TrackBoosterUse(Context&, BoosterType type, double amount, double owned) override {
    Note("Use", EnumName(type), amount, owned);
  }
  void TrackBoosterReceive(BoosterType type, const string& group, const string& object,
                           double amount, double owned) override {
    Note("Get", EnumName(type), group, object, amount, owned);
  }
  void TrackCurrencyReceive(CurrencyType type, const string& group, const string& object,
                            double amount, double owned) override {
    Note("Get", EnumName(type), group, object, amount, owned);
  }
  void TrackCurrencySpend(CurrencyType type, const string& group, const string& object,
                          double amount, double owned) override {
    Note("Spend", EnumName(type), group, object, amount, owned);
  }
  // These four reports leave no line, so an empty list does not prove that no advertisement was
  // reported.
  void TrackAdRevenue(const IAdUnit&, const AdInfo&) override {}
  void TrackAdvertisement(Context&, AdType, const string&, bool) override {}
  void TrackShowRateUs(int) override {}
  void TrackClickRateUs(int) override {}
};

class TrackingTriggersTest : public EconomyFixture {
 protected:
  void Record() { context().SetTrackingService(_tracker); }

  // Up to now, and of the next few frames.
  std::vector<string> Calls() {
    Step(3);
    return std::exchange(_tracker->calls, {});
  }

 private:
  Shared<RecordingTracker> _tracker = std::make_shared<RecordingTracker>();
};

TEST_F(TrackingTriggersTest, TheTutorialStartsAndCompletes) {
  Launch();
  WaitForLesson(*this);
  LeaveToMenu();
  // The first entry and the leaving are over by now, so the list opens with the second entry,
  // which counts as a start and not as a continuation.
  Record();
  context().isContinue(true);
  EXPECT_THAT(Calls(), ElementsAre("Won 0", "Start 1"));
  PlayTutorial(*this);
  EXPECT_THAT(Calls(), ElementsAre("Won 0", "Won 1", "Complete 1", "Tutorial",
                                   testing::HasSubstr("Victory coins")));
}

TEST_F(TrackingTriggersTest, EachWayIntoAndOutOfALevelIsReportedOnce) {
  // The face-up a1 and a2 are picked up together, so the single allowed move fills category A and
  // wins.
  Lay({.slots = "A", .columns = "a1 a2", .moves = 1});
  Record();
  LeaveToMenu();
  EXPECT_THAT(Calls(), ElementsAre("Leave 2"));
  ContinueLevel();
  EXPECT_THAT(Calls(), ElementsAre("Won 1", "Continue 2", "Won 1"));
  Move("a2", OnSlot(0));
  EXPECT_THAT(Calls(), ElementsAre("Won 2", "Complete 2"));

  ASSERT_TRUE(RunUntil([&] { return IsOpen("LevelFinishedView"); }));
  RunFor(0.5);
  // Drops what was reported on the way to the finished view, which would otherwise lead the next
  // list.
  Calls();
  Tap("ContinueButton");
  WaitForLevel();
  EXPECT_THAT(Calls(), ElementsAre("Won 2", "Start 3", "Won 2"));

  context().isRestart(true);
  WaitForLevel();
  EXPECT_THAT(Calls(), ElementsAre("Won 2", "Restart 3", "Start 3", "Won 2"));
  context().SetRemainingMoves(0);
  EXPECT_THAT(Calls(), ElementsAre("Lose 3"));
  // The same request as before is reported as LoseRestart, because the level was lost in between.
  // Nothing waits for the level here, so the list ends with the start.
  context().isRestart(true);
  EXPECT_THAT(Calls(), ElementsAre("Won 2", "LoseRestart 3", "Start 3"));
}

TEST_F(TrackingTriggersTest, SpendingReportsWhatIsLeft) {
  // Enough for both purchases below: 3000 - 900 leaves 2100, and 2100 - 1500 leaves 600.
  saved().currency.coins = 3000;
  saved().boosters.hint.count = 1;
  Lay({.stock = "a2", .columns = "a1 | A"});
  Record();
  context().hintBoosterEntity()->isTryUse(true);
  EXPECT_THAT(Calls(), ElementsAre("Use Hint 1 0"));

  TapStock();
  // No hint is left, so the same request now buys one for 900 coins and uses it at once: the count
  // goes from 0 to 1 and back to 0.
  context().hintBoosterEntity()->isTryUse(true);
  EXPECT_THAT(Calls(), ElementsAre("Get Hint level HintBooster 1 1",
                                   "Spend Coins level HintBooster 900 2100", "Use Hint 1 0"));

  FeatureEntity("ExtraMovesForCoins").isTryBuy(true);
  EXPECT_THAT(Calls(), ElementsAre("Spend Coins level ExtraMoves 1500 600"));
}

TEST_F(TrackingTriggersTest, ShopItemsAndWatchedAdsReportTheNewBalance) {
  // Starting from zero makes the owned coins the sum of what was received: 1000, then 1000 + 2000
  // = 3000, then 3000 + 300 = 3300.
  saved().currency.coins = 0;
  LaunchAtLevel(2);
  Record();
  Product(1).isClaim(true);
  EXPECT_THAT(Calls(), ElementsAre("Get Coins inapp CoinBundle id:1 1000 1000"));
  Product(110).isClaim(true);
  // The order of the parts within a pack is left open. Two hints bring the count to 5, so the save
  // started with 3, and the watched ad below makes it 6.
  EXPECT_THAT(Calls(), testing::UnorderedElementsAre(
                           "Get Coins inapp NoAdsPack 2000 3000", "Get Hint inapp NoAdsPack 2 5",
                           "Get Undo inapp NoAdsPack 2 5", "Get Joker inapp NoAdsPack 1 3"));

  WatchAd(*context().Select(Query::InstantCoins).GetSingleEntity());
  EXPECT_THAT(Calls(), ElementsAre("Get Coins ad Instant coins 300 3300"));
  WatchAd(*context().hintBoosterEntity());
  EXPECT_THAT(Calls(), ElementsAre("Get Hint ad Hint booster 1 6"));

  // Requested without WatchAd, so that the ad can be closed early; no reward may be reported then,
  // and the playing flag must be cleared.
  context().hintBoosterEntity()->isRequestReward(true);
  ASSERT_TRUE(RunUntil([&] { return IsShown("CloseAdButton"); }));
  Tap("CloseAdButton");
  EXPECT_THAT(Calls(), IsEmpty()) << "the ad was skipped";
  EXPECT_FALSE(context().isRewardedAdPlaying());
}

// The ad service takes requests without a placement, so neither the reports nor the count of the
// level's ads may count on one.
TEST_F(TrackingTriggersTest, AnAdWatchedForSomethingWithoutAPlacementIsNotReported) {
  Lay({.slots = "A", .columns = "a1 a2"});
  Record();
  WatchAd(context().CreateEntity("Requester"));
  EXPECT_THAT(Calls(), IsEmpty());
}

// Outside a level there is nothing to start or restart, and nothing to report.
TEST_F(TrackingTriggersTest, AStartOrRestartOutsideALevelIsNotReported) {
  LaunchAtLevel(3);
  Record();
  context().isStart(true);
  context().isRestart(true);
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(TrackingTriggersTest, TheExperimentIsReportedOnlyFromActiveParameters) {
  Configure("LocalServices",
            R"({"remoteValues": {"ExperimentName": "prices", "ExperimentGroup": ""}})");
  LaunchAtLevel(2);
  EXPECT_TRUE(log.Contains("TrackExperimentName: prices"));
  EXPECT_TRUE(log.Contains("TrackExperimentGroup: none"));

  LocalSettings::Current().remoteFetchFails = true;
  // Without this the lines of the first launch would still be found and fail the check after the
  // relaunch.
  log.Clear();
  Relaunch();
  EXPECT_FALSE(log.Contains("TrackExperiment"));
  Record();
  // The flag alone sets off the report, even though the fetch failed.
  context().isRemoteConfigActivated(true);
  EXPECT_THAT(Calls(), ElementsAre("Experiment prices", "Group none"));
}

}  // namespace
}  // namespace tessera
