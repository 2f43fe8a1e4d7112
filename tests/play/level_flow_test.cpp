/*
 * Follows a level from launch through dealing, leaving, returning and restarting, and checks
 * whether a saved table is kept or dealt again. Most tests edit the save or lay a table, then
 * enter the level and compare the piles or the counts. ExpectFreshDeal() knows level 2 by the
 * numbers of its own deal, which no small table laid here shares, so it tells a new deal from a
 * restored one. The parameterized tests spoil one detail of a save, or take the level's
 * description away.
 */
#include <utility>

#include "play/cards/card_queries.h"
#include "play/level/game_state_type.h"
#include "play/level/tutorial_extensions.h"
#include "support/game/table.h"

namespace tessera {
namespace {

class LevelFlowTest : public TableFixture {
 protected:
  // Returns the pointer by reference, so a test can put another table in its place as well as edit
  // it.
  std::shared_ptr<LevelSavedata>& saved() { return savedata().data.game->level; }
  int Count(const Query& query) { return context().Select(query).entities().size(); }

  // Level 2 as its description has it.
  void ExpectFreshDeal() {
    EXPECT_EQ(Count(Query::Card), 18);
    EXPECT_EQ(Count(Query::TableauIndex), 9);
    // Nine cards lie in the columns, three of them face up; the other nine of the eighteen are not
    // in a column.
    EXPECT_EQ(Count(Query::TableauIndex.NoneOf(Query::BackSide)), 3);
    EXPECT_EQ(Moves(), 45);
    // A new deal has just its starting state in the history; a second state would mean that a move
    // was kept. The size is asserted first because the next line reads that state.
    ASSERT_EQ(saved()->history->states.size(), 1);
    EXPECT_EQ(saved()->history->states[0].cards.size(), 18);
  }
};

TEST_F(LevelFlowTest, AFirstLaunchOpensTheTutorialAndCountsItsMoves) {
  savedata().data.game->tutorial.isActive = false;
  Launch();
  WaitForLevel();
  EXPECT_TRUE(TutorialExtensions::IsTutorial(context()));
  EXPECT_FALSE(IsShown("MainMenuView"));
  EXPECT_EQ(context().tutorialStep().Value, 0);
  const std::string dealt = Piles();

  // The first lesson freezes what it does not need. Without this the tap on the stock would be
  // ignored and the step would stay at 0.
  for (Entity* frozen : context().Select(Query::Frozen).GetEntities()) frozen->isFrozen(false);
  TapStock();
  EXPECT_EQ(context().tutorialStep().Value, 1);

  Relaunch();
  WaitForLevel();
  // The tutorial does not resume after the tap: its table is dealt again as it was at first.
  EXPECT_EQ(Piles(), dealt);
}

TEST_F(LevelFlowTest, ALaterLevelIsDealtFromTheMenuBehindTheLoadingScreen) {
  saved()->id = 2;
  Launch();
  EXPECT_TRUE(IsShown("MainMenuView"));
  EXPECT_EQ(context().gameStateType().Value, GameStateType::MainMenu);

  context().isContinue(true);
  RunFor(1);
  EXPECT_TRUE(IsOpen("LevelLoadingView"));
  EXPECT_FALSE(IsShown("MainMenuView"));
  // A second after the request the loading view still covers the table, and no card has left the
  // stock.
  EXPECT_EQ(Count(Query::InStock), 18);

  WaitForLevel();
  EXPECT_EQ(context().gameStateType().Value, GameStateType::PlayLevel);
  ExpectFreshDeal();
}

TEST_F(LevelFlowTest, ALevelLeftBeforeItsDealIsDealtOnReturn) {
  saved()->id = 2;
  Launch();
  context().isContinue(true);
  // Earlier than the moment checked in the test above, so the level is left with its cards still
  // undealt.
  RunFor(0.5);
  LeaveToMenu();

  ContinueLevel();
  ExpectFreshDeal();
}

TEST_F(LevelFlowTest, LeavingWithACardInHandKeepsTheLevel) {
  Lay({.stock = "A a1", .columns = "a2 | a3"});
  TapStock();
  const std::string table = Piles();

  PickUp("a2");
  LeaveToMenu();
  // The finger lifts after the table is gone, so the release must cope with a card that no longer
  // exists.
  Release();
  EXPECT_EQ(Count(Query::CleanupOnExitLevel), 0);
  EXPECT_TRUE(IsShown("MainMenuView"));

  ContinueLevel();
  EXPECT_EQ(Piles(), table);
  // Only the tap was paid for, 20 - 1 = 19; the card in hand cost nothing.
  EXPECT_EQ(Moves(), 19);
}

TEST_F(LevelFlowTest, ACardDroppedAsTheLevelIsLeftStaysWhereItLay) {
  Lay({.stock = "A a1", .columns = "a2 | a3"});
  const std::string table = Piles();

  // The finger lifts over a column that would take the card, in the frame that clears the table.
  PickUp("a2");
  bool isLeaving = false;
  afterEachFrame = [&] {
    // The hook runs after each frame, and the exchange lets only its first run ask to leave.
    if (std::exchange(isLeaving, true)) return;
    context().isExitLevel(true);
    context().isEnterMainMenu(true);
  };
  DropAt(OnColumn(1));
  // The hook refers to a local variable, so it is taken away before the test goes on.
  afterEachFrame = nullptr;
  EXPECT_TRUE(IsShown("MainMenuView"));

  ContinueLevel();
  EXPECT_EQ(Piles(), table);
  EXPECT_EQ(Moves(), 20);
}

TEST_F(LevelFlowTest, RestartDealsAfreshOnceHoweverOftenItIsAsked) {
  Lay({.columns = "A | a1"});

  // Asked in every frame up to the one that enters the level again, when no sequence runs.
  bool isEntered = false;
  Entity& listener = context().CreateEntity("Listener");
  listener.OnAnyEnterLevel({listener, [&] { isEntered = true; }});
  // The limit of 60 frames ends the loop if the level is never entered, and the assertion below
  // then reports it.
  for (int frame = 0; !isEntered && frame < 60; ++frame) {
    context().isRestart(true);
    context().isStart(true);
    context().isContinue(true);
    Step();
  }
  // The callback writes to a local variable, so the listener must not outlive it.
  listener.Destroy();
  ASSERT_TRUE(isEntered);
  WaitForLevel();
  // A second world would show that one of the repeated requests had built the level again.
  EXPECT_EQ(Count(Query::WorldId), 1);
  ExpectFreshDeal();
}

TEST_F(LevelFlowTest, ASavedTableWithTooManyPilesIsDealtAfresh) {
  // Level 2 has three columns, so the fourth has no place to lie on.
  Lay({.columns = "A | a1 | a2 | a3"});

  ExpectFreshDeal();
}

struct TableDamage {
  // Becomes part of the test's name, so it may hold letters and digits but no spaces.
  std::string name;
  std::function<void(LevelSavedata&)> apply;
};

// Each would put a card where no pile is: now, on an undo, or as the table is dealt.
class DamagedTableTest : public LevelFlowTest, public testing::WithParamInterface<TableDamage> {};

TEST_P(DamagedTableTest, IsDealtAfresh) {
  // Written straight into the save, so that the damage is there before the launch reads it.
  saved() = ParseTable({.columns = "A | a1"});
  GetParam().apply(*saved());
  Launch();
  ContinueLevel();

  ExpectFreshDeal();
}

INSTANTIATE_TEST_SUITE_P(
    Saved, DamagedTableTest,
    testing::Values(
        TableDamage{"ACardOnNoPile",
                    [](LevelSavedata& level) { level.current.cards.back().tableauIndex = -1; }},
        TableDamage{"AStepBackToNoSuchColumn",
                    [](LevelSavedata& level) {
                      // Only the copy in the history is damaged. The current table stays sound, so
                      // the flaw would show up no earlier than an undo.
                      level.history->states.push_back(level.current);
                      level.history->states.back().cards.back().tableauIndex = 9;
                    }},
        TableDamage{"ADealtCardOnNoSuchColumn",
                    [](LevelSavedata& level) { level.current.initials.back().tableauIndex = 9; }},
        TableDamage{"ACardToDealThatWasNeverDealt",
                    [](LevelSavedata& level) {
                      // The card is marked as waiting for its deal while the entry that says where
                      // to deal it is removed.
                      level.current.cards.back().isPopulate = true;
                      level.current.initials.pop_back();
                    }}),
    [](const testing::TestParamInfo<TableDamage>& info) { return info.param.name; });

// Restarted, or continued from the menu with its table saved: either way nothing may be built
// from a level that has no description.
class UndealtLevelTest : public LevelFlowTest, public testing::WithParamInterface<std::string> {};

TEST_P(UndealtLevelTest, KeepsItsIdAndTheWayToTheMenu) {
  Lay({.columns = "A | a1", .level = 5});
  // Comes after the table has been laid, so it is the next attempt to build the level that finds
  // no description.
  savedata().data.game->newLevelsContentOffset = -100;

  if (GetParam() == "Restarted") {
    context().isRestart(true);
    WaitForLevel();
  } else {
    LeaveToMenu();
    ContinueLevel();
  }
  EXPECT_TRUE(log.Contains("Cannot deal level 5"));
  EXPECT_EQ(Count(Query::AnyOf(Query::Card, Query::Stock, Query::Tableau)), 0);
  // The view must open even over an empty table, since the player needs it to get back to the
  // menu.
  EXPECT_TRUE(IsShown("GameView"));

  LeaveToMenu();
  EXPECT_TRUE(IsShown("MainMenuView"));
  EXPECT_EQ(saved()->id, 5);
}

INSTANTIATE_TEST_SUITE_P(Level, UndealtLevelTest, testing::Values("Restarted", "Continued"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace tessera
