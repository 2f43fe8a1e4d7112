// The whole game on a small hand-made table, played by real touches:
//
//   Lay({.stock = "a3", .slots = "A", .columns = "#b1 a1 | a2 | B"});
//   Move("a1", OnColumn(1));
//   EXPECT_EQ(Columns(), "b1 | a2 a1 | B");
//
// "A" is the category card of "a1", "a2"...; "*" or "*2" is a joker; "#" lies face down. A pile
// runs from its bottom card to its top card, "|" parts the piles of a row, and "-" is an empty one.
#pragma once

#include <string>
#include <string_view>

#include "support/game/game.h"

namespace tessera {

struct TableText {
  std::string stock;
  std::string waste;
  std::string slots;
  std::string columns;
  int moves = 20;
  // Its description gives the number of piles: three for level 2, four for level 7.
  int level = 2;
};

std::shared_ptr<LevelSavedata> ParseTable(const TableText& table);

class Table : public Game {
 public:
  using Game::Game;

  // Launches a saved game that holds the table, and enters its level.
  void Lay(const TableText& table);
  // From the main menu.
  void ContinueLevel();
  // Until the level that is on its way has been dealt and its loading screen has gone.
  void WaitForLevel();
  void LeaveToMenu();

  // These throw for a card or a pile that does not exist.
  Entity& Card(std::string_view name) const;
  Entity& Column(int index) const;
  Entity& Slot(int index) const;

  // Where a card is dropped onto a pile, in world units.
  Vec2 OnColumn(int index) const;
  Vec2 OnSlot(int index) const;

  // Touches the card's top edge, which shows even in a fan, and holds on.
  void PickUp(const Entity& card);
  void PickUp(std::string_view name) { PickUp(Card(name)); }
  // Carries the touched card's centre there and lets go.
  void DropAt(Vec2 place);
  void Move(const Entity& card, Vec2 place);
  void Move(std::string_view name, Vec2 place) { Move(Card(name), place); }
  void TapStock();
  // As the boosters do, but free of charge.
  void Undo();
  void AddJoker();

  // The table as text. The stock is written without "#".
  std::string Stock() const;
  std::string Waste() const;
  std::string Slots() const;
  std::string Columns() const;
  // All four, for comparing whole tables.
  std::string Piles() const;
  std::string InHand() const;
  int Moves() const { return context().remainingMoves().Value; }

  bool IsOpen(std::string_view view) const;

 private:
  Vec2 ToScreen(Vec2 world) const;
  void LetCardsArrive();

  // From the touched card's centre to the finger.
  Vec2 _grip{0};
};

class TableFixture : public testing::Test, public Table {
 protected:
  using Table::Table;
};

}  // namespace tessera
