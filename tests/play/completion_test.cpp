/*
 * Wins levels and follows what comes after: the finished category leaving, the save of the next
 * level, the payout of spare moves, the finished view and the way on. Win() lays a table that is
 * one card short and makes the winning drop, and the tests then step frames until the stage they
 * look for is reached. Coins are checked as 2 for each spare move plus a fixed sum for the
 * victory.
 */
#include "app/screens/context_extensions.h"
#include "play/cards/card_queries.h"
#include "play/completion/level_complete_stage_type.h"
#include "support/game/table.h"

namespace tessera {
namespace {

constexpr int kVictoryCoins = 200;

class CompletionTest : public TableFixture {
 protected:
  void Win(int movesLeft) {
    // The winning drop costs a move itself, so one more is laid than shall be left.
    Lay({.slots = "A a1 a2", .columns = "a3", .moves = movesLeft + 1});
    Move("a3", OnSlot(0));
  }

  bool WaitForFinishedView() {
    return RunUntil([&] { return IsOpen("LevelFinishedView"); });
  }

  double CoinsWon() { return savedata().data.game->currency.coins; }
  bool IsBlocked() { return ContextExtensions::IsInvisibleBlockScreenShown(context()); }
};

TEST_F(CompletionTest, ACompleteCategoryLeavesPlayAndFreesItsSlot) {
  Lay({.slots = "A a1", .columns = "a2 | B | b1"});

  Move("a2", OnSlot(0));
  EXPECT_EQ(CardExtensions::GetCompletedCategoriesCount(context()), 1);
  // B and b1 are still on the table, so one full category does not complete the level.
  EXPECT_FALSE(context().hasLevelCompleteStageType());

  Move("B", OnSlot(0));
  EXPECT_EQ(Slots(), "B | - | -");
  EXPECT_EQ(Card("B").index().Value, 0);
  EXPECT_EQ(Moves(), 18);
}

TEST_F(CompletionTest, TheWinningMoveSavesTheNextLevelWithoutCards) {
  Win(0);

  // The stored save and the one in memory must agree, already before the payout is over.
  for (const auto& game : {StoredSavedata().data.game, savedata().data.game}) {
    EXPECT_EQ(game->level->id, 3);
    EXPECT_TRUE(game->level->current.cards.empty());
    EXPECT_TRUE(game->level->history->states.empty());
  }
  // The last move was also the winning one, and a count of zero must not pass for a loss here.
  EXPECT_FALSE(IsOpen("OutOfMovesPopup"));
  EXPECT_TRUE(WaitForFinishedView());
}

TEST_F(CompletionTest, SpareMovesArePaidEverFasterThenTheNextLevelFollows) {
  Win(25);
  EXPECT_TRUE(IsBlocked());

  std::vector<int> framesPerMove;
  // Waits for the first payment, so that the counting below starts at the beginning of a wait.
  ASSERT_TRUE(RunUntil([&] { return Moves() < 25; }));
  while (const int moves = Moves()) {
    int& frames = framesPerMove.emplace_back();
    // The limit of 60 frames ends a payout that got stuck, and the assertion then fails instead of
    // the loop running on.
    for (; Moves() == moves && frames < 60; ++frames) Step();
    ASSERT_EQ(Moves(), moves - 1);
  }
  // At 60 frames a second the ninth wait of 0.25 s takes 15 frames, the next ten of 0.125 s take 7
  // or 8, and those from index 19 on take 6 for 0.1 s.
  EXPECT_NEAR(framesPerMove[8], 15, 1);
  EXPECT_NEAR(framesPerMove[9], 8, 1);
  EXPECT_NEAR(framesPerMove[18], 8, 1);
  EXPECT_NEAR(framesPerMove[19], 6, 1);

  ASSERT_TRUE(WaitForFinishedView());
  Step(2);
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(CoinsWon(), 25 * 2 + kVictoryCoins);
  EXPECT_TRUE(log.Contains("Coins for remaining moves, amount: 50, amountOwned: 50"));
  EXPECT_TRUE(log.Contains("Victory coins, amount: 200, amountOwned: 250"));

  context().SetLevelCompleteStageType(LevelCompleteStageType::CoinBigRewardAndContinue);
  WaitForLevel();
  EXPECT_EQ(context().currentLevelId().Value, 3);
  EXPECT_FALSE(IsOpen("LevelFinishedView"));
  EXPECT_FALSE(IsBlocked());
}

TEST_F(CompletionTest, AHugeCountIsPaidAtTheFastestPace) {
  constexpr int kMoves = 1000;
  Win(kMoves);

  // 0.5 s, then 9 waits of 0.25 s, 10 of 0.125 s and the rest of 0.1 s, and 0.25 s at the end.
  RunFor(0.5 + 9 * 0.25 + 10 * 0.125 + (kMoves - 19) * 0.1 - 1);
  EXPECT_GT(Moves(), 0);
  ASSERT_TRUE(WaitForFinishedView());
  Step(2);
  EXPECT_EQ(CoinsWon(), kMoves * 2 + kVictoryCoins);
}

TEST_F(CompletionTest, LeavingDuringThePayoutEndsIt) {
  Win(25);
  ASSERT_TRUE(RunUntil([&] { return Moves() == 22; }));

  LeaveToMenu();
  RunFor(3);
  // Three moves were paid between 25 and 22; the three seconds after leaving add nothing.
  EXPECT_EQ(CoinsWon(), 3 * 2);
  EXPECT_FALSE(IsBlocked());
  EXPECT_FALSE(IsOpen("LevelFinishedView"));
}

TEST_F(CompletionTest, ALostDescriptionCostsTheVictoryCoinsButNotTheWayOn) {
  Win(0);
  // The offset leaves level 2 without a description once it is won, so no victory sum can be
  // looked up.
  savedata().data.game->newLevelsContentOffset = -100;

  EXPECT_TRUE(WaitForFinishedView());
  EXPECT_FALSE(IsBlocked());
  EXPECT_TRUE(log.Contains("there is no description of level 2"));
}

}  // namespace
}  // namespace tessera
