/*
 * Checks when the game asks for a rating: at a fresh deal of a listed level, until the player has
 * rated. Deal launches at a level and enters it, and DealAgain restarts it in the same run.
 */
#include "support/game/table.h"

namespace tessera {
namespace {

class RateUsTest : public TableFixture {
 protected:
  void Deal(int level) {
    savedata().data.game->level->id = level;
    savedata().data.game->tutorial.isMeetJokerShown = true;
    Launch();
    ContinueLevel();
    RunFor(0.5);
  }

  void DealAgain() {
    context().isRestart(true);
    WaitForLevel();
    RunFor(0.5);
  }

  // Counts matching log lines, so that an event reported twice is noticed.
  auto Reports(const std::string& text) const {
    return std::ranges::count_if(
        log.lines(), [&](const std::string& line) { return line.find(text) != line.npos; });
  }
};

TEST_F(RateUsTest, AsksAtEachDealOfAListedLevelUntilThePlayerRates) {
  Deal(10);
  Screenshot("rate-us");
  EXPECT_EQ(Reports("[FirebaseTracker] TrackShowRateUs levelId: 10"), 1);
  Tap("RateUsPopup/LaterButton");
  RunFor(0.5);
  EXPECT_FALSE(IsShown("RateUsPopup"));
  EXPECT_THAT(application.openedUrls, testing::IsEmpty());

  DealAgain();
  Tap("RateUsPopup/RateButton");
  // The second tap must neither open the page again nor send another report.
  Tap("RateUsPopup/RateButton");
  EXPECT_THAT(application.openedUrls, testing::ElementsAre("https://example.org/rate/android"));
  EXPECT_EQ(Reports("[FirebaseTracker] TrackClickRateUs levelId: 10"), 1);
  EXPECT_TRUE(StoredSavedata().data.rateUs.isRated);

  DealAgain();
  EXPECT_FALSE(IsShown("RateUsPopup"));
}

TEST_F(RateUsTest, WithoutItsConfigurationThePlayerIsNeverAsked) {
  // An empty override makes the file missing.
  resources.Override("config/RateUsConfig.json", std::nullopt);
  Deal(10);
  EXPECT_FALSE(IsShown("RateUsPopup"));
}

TEST_F(RateUsTest, LeavesOtherLevelsAndResumedOnesAlone) {
  Deal(11);
  EXPECT_FALSE(IsShown("RateUsPopup"));
  Stop();
  // Level 10 is a listed one, but Lay resumes a table already in play, so there is no fresh deal
  // to ask at.
  Lay({.columns = "a1 | A", .level = 10});
  EXPECT_FALSE(IsOpen("RateUsPopup"));
}

}  // namespace
}  // namespace tessera
