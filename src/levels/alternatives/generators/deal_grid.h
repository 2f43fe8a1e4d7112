// A deal in the making, for generators that fill the tableau in an order of their own.
#pragma once

#include <span>
#include <vector>

#include "levels/deal/layout.h"

namespace tessera {

struct Slot {
  int column = 0;
  int position = 0;
};

inline void Append(Pile& pile, std::span<const int> cards) {
  pile.insert(pile.end(), cards.begin(), cards.end());
}

class DealGrid {
 public:
  // Throws `ArgumentError` unless there are columns, categories, and cards for every slot.
  DealGrid(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts);

  int columnCount() const { return static_cast<int>(_columns.size()); }
  int categoryCount() const { return static_cast<int>(_categories.size()); }
  int cardCount() const { return static_cast<int>(_undealt.Placements.size()); }
  int height(int column) const { return static_cast<int>(_columns[column].size()); }
  int tallest() const;

  const CardPlacement& card(int id) const { return _undealt.Placements[id]; }
  // The category card, then the words.
  const Pile& cardsOf(int category) const { return _categories[category]; }
  int categoryCard(int category) const { return cardsOf(category).front(); }
  Pile ShuffledWords(int category, engine::Random& rng) const;

  // From the bottom up; an empty slot holds `kNone`.
  std::span<int> column(int column) { return _columns[column]; }

  // Depth 0 is the top card.
  Slot AtDepth(int column, int depth) const { return {column, height(column) - 1 - depth}; }
  // Column by column, each from the bottom up.
  std::vector<Slot> EmptySlots() const;
  std::vector<Slot> EmptySlotsLowestFirst() const;

  void Place(int id, Slot slot) { _columns[slot.column][slot.position] = id; }
  // Deals the cards to the slots, both in order, and returns the cards that are left.
  Pile Fill(std::span<const Slot> slots, std::span<const int> cards);
  // The same for the slots of one column from `depth` downwards.
  Pile FillDownwards(int column, int depth, std::span<const int> cards);

  // Every slot must be filled by now.
  LayoutResult Assemble(Pile stock) const;

 private:
  LayoutResult _undealt;
  std::vector<Pile> _categories;
  std::vector<Pile> _columns;
};

}  // namespace tessera
