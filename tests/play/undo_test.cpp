/*
 * Plays moves on small hand-laid tables and checks that undo brings back the piles and the move
 * count, also after a relaunch, a joker or damage to the saved history. Tests compare the text
 * from Piles() before a move with the text after its undo, and some read the saved states
 * directly. The history starts with a state for the dealt table and gains one with a move that
 * changes something, so undo needs at least two states.
 */
#include "engine/core/random.h"
#include "play/cards/card_records.h"
#include "support/game/table.h"

namespace tessera {
namespace {

class UndoTest : public TableFixture {
 protected:
  std::vector<LevelStateSavedata>& states() { return savedata().data.game->level->history->states; }
};

TEST_F(UndoTest, EveryKindOfMoveIsUndoneInReverseOrder) {
  Lay({.stock = "b2 a2", .columns = "#b1 a1 | A | B * c1"});
  const std::function<void()> moves[] = {
      [&] { TapStock(); },
      [&] { Move("a2", OnColumn(0)); },
      [&] { Move("A", OnSlot(1)); },
      [&] { Move("a2", OnSlot(1)); },    // Completes a category and turns a card up.
      [&] { Move("c1", OnColumn(1)); },  // The joker leaves.
      [&] { TapStock(); },
      [&] { TapStock(); },  // Takes the waste back.
  };
  std::vector<std::string> tables;
  for (const auto& move : moves) {
    tables.push_back(Piles());
    move();
  }
  EXPECT_EQ(Piles(), "stock b2; waste -; slots - | - | -; columns b1 | c1 | B");
  EXPECT_TRUE(context().isHasHistory());

  for (; !tables.empty(); tables.pop_back()) {
    // Seven moves were made from the default 20, so the first pass expects 20 - 7 = 13 and each
    // undo gives one back.
    EXPECT_EQ(Moves(), 20 - std::ssize(tables));
    Undo();
    EXPECT_EQ(Piles(), tables.back());
  }
  EXPECT_FALSE(context().isHasHistory());

  Undo();
  EXPECT_EQ(Moves(), 20);
  EXPECT_TRUE(log.Contains("Failed to undo, history size: 1, it should be more than one!"));
}

TEST_F(UndoTest, AimlessPlayCostsOneMoveForEachChangeIsMirroredAndCanAllBeUndone) {
  constexpr int kMoves = 500;
  // "E" has no cards to collect and never leaves its slot, so the level cannot end.
  Lay({.stock = "a1 B c1 b1 A c2",
       .slots = "E",
       .columns = "#D #a2 C | #b2 c3 *1 *2 a3 | #d1 #b3 c4 *3",
       .moves = kMoves});
  const auto cards = context().Select(Query::Card).GetEntities();
  Random random(7);

  std::vector<std::string> tables;
  for (int attempt = 0; attempt < 1000 && tables.size() < 60; ++attempt) {
    const std::string before = Piles();
    const Entity& card = *cards[random.Next(std::ssize(cards))];
    if (card.isInStock()) {
      TapStock();
    } else if (card.isDraggable()) {
      Move(card, random.Next(2) ? OnColumn(random.Next(3)) : OnSlot(random.Next(3)));
    }
    // A refused move leaves the piles alike and so adds no entry, and it must cost no move either.
    if (Piles() != before) tables.push_back(before);

    ASSERT_EQ(Moves(), kMoves - std::ssize(tables)) << before;
    for (const CardSavedata& saved : savedata().data.game->level->current.cards) {
      CardSavedata shown = CardExtensions::CaptureCard(Card(*saved.wordId));
      // Copies this field from the saved record, which leaves it out of the comparison below.
      shown.lastTableauIndex = saved.lastTableauIndex;
      ASSERT_EQ(saved, shown) << *saved.wordId << " after " << before;
    }
  }
  EXPECT_GT(tables.size(), 20);

  for (; !tables.empty(); tables.pop_back()) {
    Undo();
    ASSERT_EQ(Piles(), tables.back());
  }
}

TEST_F(UndoTest, AStateHoldsOnlyTheCardsThatChanged) {
  Lay({.stock = "A", .columns = "#b1 a1 | a2 | b2"});

  Move("a1", OnColumn(2));
  // The move onto b2 is refused, so this one state is the deal itself with its five cards: A, b1,
  // a1, a2 and b2.
  ASSERT_EQ(states().size(), 1);
  EXPECT_EQ(states()[0].cards.size(), 5);

  Move("a1", OnColumn(1));
  ASSERT_EQ(states().size(), 2);
  EXPECT_EQ(states()[1].remainingMoves, 19);
  // Only a1, which moved, and b1, which it uncovered, are recorded.
  ASSERT_EQ(states()[1].cards.size(), 2);
  EXPECT_EQ(states()[1].cards[0].lastTableauIndex, 0);
}

TEST_F(UndoTest, AJokerBeginsANewHistoryAndSurvivesBeingUncoveredByAnUndo) {
  Lay({.stock = "a1"});
  TapStock();
  AddJoker();
  // The deal and the tap had made two states; adding a joker leaves one, so the tap can no longer
  // be undone.
  EXPECT_EQ(states().size(), 1);

  Move("a1", OnColumn(0));
  Undo();
  EXPECT_EQ(Piles(), "stock -; waste a1; slots - | - | -; columns * | - | -");
}

TEST_F(UndoTest, ClosingTheGameKeepsTheTableAndItsHistory) {
  Lay({.stock = "B b2", .slots = "A", .columns = "#b1 a1 | b3 * c1"});
  const std::string dealt = Piles();
  Move("a1", OnSlot(0));
  Move("c1", OnColumn(2));
  TapStock();

  Relaunch();
  ContinueLevel();
  EXPECT_EQ(Piles(), "stock B; waste b2; slots - | - | -; columns b1 | b3 | c1");
  EXPECT_EQ(Moves(), 17);

  for (int i = 0; i < 3; ++i) Undo();
  EXPECT_EQ(Piles(), dealt);
  EXPECT_EQ(Moves(), 20);
}

TEST_F(UndoTest, ADamagedHistoryUndoesWhatItCan) {
  Lay({.stock = "a1"});
  TapStock();
  states()[0].cards.push_back({.uniqueId = 8});
  // Card 7 has no record in the earlier state, and card 8 has one but no entity, which gives the
  // two messages below. Both stand ahead of a1's record, which must still be undone.
  states()[1].cards.insert(states()[1].cards.begin(), {{.uniqueId = 7}, {.uniqueId = 8}});

  Undo();
  EXPECT_EQ(Stock(), "a1");
  EXPECT_TRUE(log.Contains("Failed to find previous card unique id:7 state!"));
  EXPECT_TRUE(log.Contains("Failed to find entity for a card unique id:8 state!"));
}

TEST_F(UndoTest, InTheMenuUndoAndJokerDoNothing) {
  Lay({.stock = "a1"});
  TapStock();
  LeaveToMenu();

  Undo();
  AddJoker();
  EXPECT_EQ(states().size(), 2);
  EXPECT_EQ(savedata().data.game->level->current.cards.size(), 1);
}

}  // namespace
}  // namespace tessera
