/*
 * Pins down which sound cues follow card moves, stock taps, a deal and a button click, by path and
 * in order. The tests act on the table and then call Heard(), which steps the game and empties the
 * list of played sounds, so an expectation covers only what came after the previous one.
 */
#include "app/view/host_button.h"
#include "support/game/table.h"

namespace tessera {
namespace {

class SoundsTest : public TableFixture {
 protected:
  // Since the last call.
  std::string Heard() {
    Step(2);
    std::vector<std::string> names;
    for (const auto& sound : std::exchange(audio.played, {})) names.push_back(sound.path);
    return fmt::to_string(fmt::join(names, " "));
  }
};

TEST_F(SoundsTest, EachMoveHasOneCueAndAnUndoNone) {
  // Four moves are just enough: the refused one is free and the undo gives one back, leaving a2,
  // b1, b1 again and a3.
  Lay({.slots = "A | B", .columns = "a1 a2 | a3 * b1 | b2", .moves = 4});
  EXPECT_EQ(Heard(), "");

  Move("a2", OnColumn(2));
  EXPECT_EQ(Heard(), "WrongMove");
  EXPECT_EQ(application.pulses.size(), 1);
  Move("a2", OnSlot(0));
  EXPECT_EQ(Heard(), "MatchInFoundation");
  Move("b1", OnColumn(2));
  EXPECT_EQ(Heard(), "RemoveJoker MatchInTableau");
  Move("a3", OnSlot(0));
  EXPECT_EQ(Heard(), "CategoryComplete");
  Undo();
  EXPECT_EQ(Heard(), "");

  Move("b1", OnSlot(1));
  Move("a3", OnSlot(0));
  RunFor(2);
  EXPECT_EQ(Heard(), "CategoryComplete FinalCategoryComplete LevelComplete");
}

TEST_F(SoundsTest, TheStockSoundsAsItLayBeforeTheTap) {
  Lay({.stock = "a1 a2"});

  Card("a1").isFrozen(true);
  TapStock();
  TapStock();
  EXPECT_EQ(Heard(), "ClickOnStockWithCards");

  Card("a1").isFrozen(false);
  TapStock();
  TapStock();
  EXPECT_EQ(Heard(), "ClickOnStockWithCards ReturnToStock");
}

TEST_F(SoundsTest, ADealAndAButtonSoundOnce) {
  savedata().data.game->level->id = 2;
  Launch();
  ContinueLevel();
  EXPECT_EQ(Heard(), "PopulateCards");

  MessageBus::Send(ButtonClickMessage());
  EXPECT_EQ(Heard(), "ButtonClick");
}

}  // namespace
}  // namespace tessera
