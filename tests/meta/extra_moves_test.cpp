/*
 * Checks the two offers made when the moves run out: ten moves for coins, or for an ad. The ad
 * offer has a daily allowance, which is kept in the savedata and refilled on a new day.
 */
#include "meta/extra_moves/extra_moves.h"

#include "app/features/features.h"
#include "economy_fixture.h"

namespace tessera {
namespace {

using testing::ElementsAre;

class ExtraMovesTest : public EconomyFixture {
 protected:
  void RunOutOfMoves() {
    // Turning over the stock spends the only move while cards are still unplayed, which brings up
    // the pop-up.
    Lay({.stock = "a2", .columns = "a1 | A", .moves = 1});
    TapStock();
    ASSERT_TRUE(RunUntil([&] { return IsOpen("OutOfMovesPopup"); }));
  }

  Entity& AdOffer() const { return FeatureEntity(Features::ExtraMovesForAd); }
};

TEST_F(ExtraMovesTest, CoinsBuyTenMoves) {
  saved().currency.coins = 1500;
  RunOutOfMoves();
  EXPECT_THAT(ItemViewsOf("OutOfMovesPopup", "Offers"),
              ElementsAre("ExtraMovesForCoinsButtonView ExtraMovesForCoins Feature",
                          "ExtraMovesForAdButtonView ExtraMovesForAd Feature"));

  RunFor(0.5);
  Tap("ExtraMovesForCoinsButtonView");
  Step(3);
  EXPECT_FALSE(IsOpen("OutOfMovesPopup"));
  EXPECT_EQ(Moves(), 10);
  EXPECT_EQ(Coins(), 0);
  EXPECT_THAT(TapThroughRewards(), ElementsAre("ExtraMoves"));
}

TEST_F(ExtraMovesTest, TheLastAdOfTheDayEndsTheOfferUntilTheNextDay) {
  saved().extraMoves.adWatchCountAvailable = 1;
  // Marks today's reset as done. Otherwise the launch would refill the allowance and overwrite the
  // 1.
  savedata().data.resetDaily.lastResetDate = wallClock.utcNow().date();
  RunOutOfMoves();
  WatchAd(AdOffer());
  EXPECT_EQ(Moves(), 10);
  EXPECT_FALSE(AdOffer().isAvailable());
  EXPECT_EQ(ExtraMovesForAdExtensions::GetExtraMovesForAdWatchedCount(context()), 1);

  Relaunch();
  EXPECT_FALSE(AdOffer().isAvailable());

  wallClock.Advance(TimeSpan::FromDays(1));
  Relaunch();
  EXPECT_TRUE(AdOffer().isAvailable());
  // The new day restores the full allowance of 9.
  EXPECT_EQ(saved().extraMoves.adWatchCountAvailable, 9);
}

TEST_F(ExtraMovesTest, AnUnwatchedAdGrantsNothingButCounts) {
  Configure("LocalServices", R"({"adsFailOnDisplay": true})");
  RunOutOfMoves();
  WatchAd(AdOffer());
  EXPECT_EQ(Moves(), 0);
  // The failed ad still uses up one of the day's nine, which leaves 8.
  EXPECT_EQ(AdOffer().count().Value, 8);
}

TEST_F(ExtraMovesTest, AnAdThatEndsOutsideALevelAddsNoMoves) {
  LaunchAtLevel(2);
  WatchAd(AdOffer());
  // With no level open there is no move counter to add to, and the reward must not create one.
  EXPECT_FALSE(context().hasRemainingMoves());
}

}  // namespace
}  // namespace tessera
