/*
 * Plays drags, drops, taps and undos on small tables and compares the piles, written as text, and
 * the count of moves. A table starts with 20 moves unless a test says otherwise, and an accepted
 * drop, a tap on the stock or an added joker takes one. Refusal() covers drops that must leave
 * everything as it was, and Grabbed() picks a card up and lets go again to see what came along.
 * Some tests set flags or positions directly to reach states that play alone would not give.
 */
#include <optional>

#include "play/moves/drop_targets.h"
#include "play/moves/snackbar_message.h"
#include "support/game/table.h"

namespace tessera {
namespace {

using enum SnackbarMessage;

class MovesTest : public TableFixture {
 protected:
  // Checks that the drop changes and costs nothing, and gives the reason that it showed.
  std::optional<SnackbarMessage> Refusal(std::string_view card, Vec2 place) {
    const std::string before = Piles();
    const int moves = Moves();
    const Vec2 home = Card(card).position().Value;
    std::optional<SnackbarMessage> shown;
    Entity& listener = context().CreateEntity("Listener");
    // Listens from before the drop, so a message of any frame of the move is caught; without one
    // the result stays empty. The callback refers to a local variable, hence the Destroy() before
    // returning.
    listener.OnAnySnackbarMessage({listener, [&] { shown = context().snackbarMessage().Value; }});

    Move(card, place);
    listener.Destroy();
    EXPECT_EQ(Piles(), before);
    EXPECT_EQ(Moves(), moves);
    // The view is compared as well, so the card has to have finished its way back.
    EXPECT_EQ(Card(card).viewPosition().Value, home);
    return shown;
  }

  // Gives the cards in hand from the bottom up, or "-" if the touch took nothing.
  std::string Grabbed(std::string_view card) {
    PickUp(card);
    std::string hand = InHand();
    Release();
    return hand;
  }

  // Slots and columns share their pitch.
  Vec2 TowardsNextPile(float fraction) { return (OnSlot(1) - OnSlot(0)) * fraction; }
};

TEST_F(MovesTest, ARunKeepsItsOrderTurnsUpTheCardBeneathAndCostsOneMove) {
  Lay({.stock = "A B", .columns = "#b1 #b2 a1 a2 a3 | a4"});

  PickUp("a3");
  EXPECT_EQ(Columns(), "#b1 #b2 | a4 | -");
  DropAt(OnColumn(1));
  // The card beneath turns up on the drop and not on the pick-up, where it was still face down.
  EXPECT_EQ(Columns(), "#b1 b2 | a4 a1 a2 a3 | -");
  EXPECT_EQ(Moves(), 19);

  Move("a3", OnColumn(2));
  EXPECT_EQ(Columns(), "#b1 b2 | - | a4 a1 a2 a3");
}

TEST_F(MovesTest, ATouchPicksUpTheRunOfItsCategory) {
  Lay({.waste = "d1 d2", .columns = "#a1 a2 A | b1 c1 c2 | b2 * b3"});

  // A run reaches down from the touched card until a face-down card, another category or a joker
  // ends it.
  EXPECT_EQ(Grabbed("A"), "a2 A");
  EXPECT_EQ(Grabbed("a1"), "-");
  EXPECT_EQ(Grabbed("c2"), "c1 c2");
  EXPECT_EQ(Grabbed("b3"), "b3");
  EXPECT_EQ(Grabbed("d2"), "d2");
  EXPECT_EQ(Moves(), 20);
}

TEST_F(MovesTest, AGapInAColumnsOrderDoesNotConfuseThePickUp) {
  Lay({.columns = "#b1 a1 a2"});
  // The orders in the column now have holes, so the card beneath cannot be found by subtracting
  // one.
  Card("a1").SetIndex(4);
  Card("a2").SetIndex(7);

  EXPECT_EQ(Grabbed("a2"), "a1 a2");
}

TEST_F(MovesTest, CardsInHandFollowTheFingerOnlyWhileItIsDown) {
  Lay({.columns = "a1"});
  const Vec2 home = Card("a1").position().Value;

  PickUp("a1");
  EXPECT_EQ(Card("a1").position().Value, home);
  MoveTo({400, 300});
  EXPECT_NE(Card("a1").position().Value, home);
  // In hand the view keeps up with the finger without easing.
  EXPECT_EQ(Card("a1").viewPosition().Value, Card("a1").position().Value);
  Release();

  // The drag flag alone, with no finger down, must not move the card.
  Card("a1").isDrag(true);
  Step(3);
  EXPECT_EQ(Card("a1").position().Value, home);
}

TEST_F(MovesTest, RefusedDropsGoBackAndSayWhy) {
  Lay({.waste = "*", .slots = "A", .columns = "a1 | b1 | #a2 B"});

  EXPECT_EQ(Refusal("a1", OnColumn(1)), DifferentCategories);
  EXPECT_EQ(Refusal("b1", OnColumn(2)), DropOnCategoryCardInTableau);
  EXPECT_EQ(Refusal("a1", OnSlot(1)), RegularCardToFoundation);
  EXPECT_EQ(Refusal("b1", OnSlot(0)), DifferentCategories);
  EXPECT_EQ(Refusal("B", OnSlot(0)), CategoryCardToEmptyFoundation);
  EXPECT_EQ(Refusal("*", OnSlot(1)), JokerToFoundation);
  // Over two columns that refuse, the later one gives the reason.
  EXPECT_EQ(Refusal("a1", OnColumn(1) + TowardsNextPile(0.4f)), DropOnCategoryCardInTableau);
  // Back over its own column the card is simply put down, so there is nothing to explain.
  EXPECT_EQ(Refusal("a1", OnColumn(0) - Vec2(0, 1)), std::nullopt);
}

TEST_F(MovesTest, TheBestCoveredColumnThatTakesTheCardGetsIt) {
  Lay({.waste = "a1 a2 a3 a4", .columns = "a5 | a6 | b1"});
  const float height = Card("a1").size().Value.y;

  // At 0.55 of the way column 1 is the nearer one and at 0.45 column 0 is. At 0.65 beyond column 1
  // the nearest is b1, which refuses, so the card goes to its second choice.
  Move("a4", OnColumn(0) + TowardsNextPile(0.55f));
  Move("a3", OnColumn(0) + TowardsNextPile(0.45f));
  Move("a2", OnColumn(1) + TowardsNextPile(0.65f));
  EXPECT_EQ(Columns(), "a5 a3 | a6 a4 a2 | b1");

  // The limit lies between these two: 0.81 of the card's height away is too far, 0.79 is still
  // taken.
  EXPECT_EQ(Refusal("a1", OnColumn(0) - Vec2(0, height * 0.81f)), std::nullopt);
  Move("a1", OnColumn(0) - Vec2(0, height * 0.79f));
  EXPECT_EQ(Columns(), "a5 a3 a1 | a6 a4 a2 | b1");
}

TEST_F(MovesTest, ACategoryCardOpensASlotBeneathItsRunAndASlotWinsOverAColumn) {
  Lay({.stock = "a5", .waste = "a3", .columns = "a1 a2 A | a4"});

  Move("A", OnSlot(1));
  // The run is laid down from the top, so the category card comes first and a1 last.
  EXPECT_EQ(Slots(), "- | A a2 a1 | -");

  // The point is nearer to the column, which would take the card too, but slots are preferred.
  Move("a3", glm::mix(OnSlot(1), OnColumn(1), 0.6f));
  EXPECT_EQ(Piles(), "stock a5; waste -; slots - | A a2 a1 a3 | -; columns - | a4 | -");
  EXPECT_EQ(Moves(), 18);
  EXPECT_EQ(Grabbed("a3"), "-");
}

TEST_F(MovesTest, TheOlderSlotSearchPassesOverSlotsThatWouldRefuse) {
  Lay({.slots = "A", .columns = "a1 | B | b1"});
  const auto slotFor = [&](std::string_view card) {
    // Halfway between two slots both are touched, so the answer depends on which of them would
    // take the card: A takes a1, the empty one takes B, and neither takes b1.
    Card(card).SetPosition(OnSlot(0) + TowardsNextPile(0.5f));
    return CardExtensions::FindIntersectionWithFoundationOld(context(), Card(card));
  };

  EXPECT_EQ(slotFor("a1"), &Slot(0));
  EXPECT_EQ(slotFor("B"), &Slot(1));
  EXPECT_EQ(slotFor("b1"), nullptr);
}

TEST_F(MovesTest, TheStockDealsInTheSameOrderAfterTakingTheWasteBack) {
  Lay({.stock = "a1 a2 a3"});

  for (int tap = 0; tap < 3; ++tap) TapStock();
  EXPECT_EQ(Waste(), "a3 a2 a1");
  // With the stock empty the tap turns the waste back over. It costs a move like the other three,
  // 20 - 4 = 16.
  TapStock();
  EXPECT_EQ(Stock(), "a1 a2 a3");
  EXPECT_TRUE(Card("a1").isBackSide());
  EXPECT_EQ(Moves(), 16);
}

TEST_F(MovesTest, FrozenCardsAndPilesIgnoreThePlayer) {
  Lay({.stock = "b1", .waste = "b2", .columns = "A | a1 | a2"});
  for (Entity* frozen : {&Card("b1"), &Card("b2"), &Card("a2"), &Column(2), &Slot(0)}) {
    frozen->isFrozen(true);
  }

  TapStock();
  EXPECT_EQ(Stock(), "b1");
  EXPECT_EQ(Grabbed("b2"), "-");
  EXPECT_EQ(Grabbed("a2"), "-");
  EXPECT_EQ(Refusal("a1", OnColumn(2)), std::nullopt);
  EXPECT_EQ(Refusal("A", OnSlot(0)), std::nullopt);

  // Slot 0 is the nearer one but frozen, so the drop falls to slot 1.
  Move("A", OnSlot(0) + TowardsNextPile(0.4f));
  EXPECT_EQ(Slots(), "- | A | -");
}

TEST_F(MovesTest, AJokerTakesAnyCardPinsThoseBeneathAndLeavesWhenUncovered) {
  Lay({.stock = "B", .columns = "a1 | b1 | A"});

  AddJoker();
  EXPECT_EQ(Card("*").uniqueId().Value, 104);
  // The four laid cards and the joker: it is saved as soon as it is added.
  EXPECT_EQ(StoredSavedata().data.game->level->current.cards.size(), 5);
  EXPECT_EQ(Refusal("a1", OnColumn(1)), JokerCantMoveInStack);

  Move("*", OnColumn(2));
  Move("b1", OnColumn(2));
  EXPECT_EQ(Columns(), "a1 | - | A * b1");

  Move("b1", OnColumn(1));
  EXPECT_EQ(Columns(), "a1 | b1 | A");
  EXPECT_FALSE(Card("*").isInPlay());
  // Adding the joker and the three drops cost four moves; the joker's leaving is free.
  EXPECT_EQ(Moves(), 16);
}

TEST_F(MovesTest, JokersOnOneAnotherLeaveInOneMove) {
  Lay({.columns = "a1 *1 *2 b1"});

  // Uncovering the upper joker makes it leave, which uncovers the lower one in turn. One undo must
  // bring back both.
  Move("b1", OnColumn(1));
  EXPECT_EQ(Columns(), "a1 | b1 | -");
  EXPECT_EQ(Moves(), 19);

  Undo();
  EXPECT_EQ(Columns(), "a1 *1 *2 b1 | - | -");
}

TEST_F(MovesTest, WithNoMovesLeftNothingMovesAndTheCountStaysAtZero) {
  Lay({.stock = "a1 a2", .columns = "A | a3", .moves = 1});

  TapStock();
  EXPECT_TRUE(IsOpen("OutOfMovesPopup"));

  // The popup is removed, so that what follows is refused for the lack of moves and not because
  // something covers the table.
  context().GetEntityWithPrefabId("OutOfMovesPopup")->isDestroyed(true);
  Step(2);
  TapStock();
  EXPECT_EQ(Stock(), "a1");
  EXPECT_EQ(Refusal("A", OnSlot(0)), std::nullopt);
  EXPECT_EQ(Refusal("a3", OnColumn(2)), std::nullopt);
  AddJoker();
  // A joker added without moves must not push the count below zero, because a negative count means
  // no limit.
  EXPECT_EQ(Moves(), 0);
}

TEST_F(MovesTest, ALevelSavedWithoutMovesOpensThePopupAtOnce) {
  Lay({.columns = "A | a1", .moves = 0});

  EXPECT_TRUE(IsOpen("OutOfMovesPopup"));
}

TEST_F(MovesTest, ANegativeCountIsNoLimit) {
  Lay({.stock = "A a1", .moves = -1});

  TapStock();
  Move("a1", OnColumn(0));
  // The count still goes down, from -1 over -2 to -3, without ending the level.
  EXPECT_EQ(Moves(), -3);
  EXPECT_FALSE(IsOpen("OutOfMovesPopup"));
}

}  // namespace
}  // namespace tessera
