/*
 * Holds a table of fixed column heights whose slots start empty and are filled by card id. A
 * generator asks for empty slots in some order, fills them from a pile and goes on with the cards
 * that were left over. Assemble then turns the columns and a stock into a layout.
 */
#include "levels/alternatives/generators/deal_grid.h"

#include <algorithm>

namespace tessera {

DealGrid::DealGrid(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts) {
  ValidateDealArguments(tableauHeights, categoryWordCounts);
  // Makes a column of `height` slots, all kNone, which marks a slot as empty.
  for (const int height : tableauHeights) _columns.emplace_back(height, kNone);
  _undealt = CreateUndealtLayout(columnCount(), categoryWordCounts);
  _categories = CardsByCategory(_undealt, static_cast<int>(categoryWordCounts.size()));
}

int DealGrid::tallest() const {
  // Needs at least one column.
  return static_cast<int>(std::ranges::max_element(_columns, {}, &Pile::size)->size());
}

Pile DealGrid::ShuffledWords(int category, engine::Random& rng) const {
  // Skips the first card of the category, so there has to be one.
  Pile words(cardsOf(category).begin() + 1, cardsOf(category).end());
  rng.Shuffle(words);
  return words;
}

std::vector<Slot> DealGrid::EmptySlots() const {
  std::vector<Slot> slots;
  for (int column = 0; column < columnCount(); ++column) {
    for (int position = 0; position < height(column); ++position) {
      if (_columns[column][position] == kNone) slots.push_back({column, position});
    }
  }
  return slots;
}

std::vector<Slot> DealGrid::EmptySlotsLowestFirst() const {
  std::vector<Slot> slots = EmptySlots();
  // Being stable, the sort keeps columns in order within a row: heights 1 and 2 give (0, 0), (1,
  // 0), (1, 1).
  std::ranges::stable_sort(slots, {}, &Slot::position);
  return slots;
}

Pile DealGrid::Fill(std::span<const Slot> slots, std::span<const int> cards) {
  const std::size_t count = std::min(slots.size(), cards.size());
  for (std::size_t i = 0; i < count; ++i) Place(cards[i], slots[i]);
  // Three slots and five cards return the last two; surplus slots stay empty.
  return {cards.begin() + count, cards.end()};
}

Pile DealGrid::FillDownwards(int column, int depth, std::span<const int> cards) {
  std::vector<Slot> slots;
  // A depth at or past the column's height gives no slots, and the cards all come back.
  for (; depth < height(column); ++depth) slots.push_back(AtDepth(column, depth));
  return Fill(slots, cards);
}

LayoutResult DealGrid::Assemble(Pile stock) const {
  // Works on a copy, so the grid can be assembled again. Slots are passed on unchecked, so fill
  // them first.
  LayoutResult layout = _undealt;
  for (int column = 0; column < columnCount(); ++column) {
    for (const int id : _columns[column]) PlaceToTableau(layout, id, column);
  }
  layout.Stock = std::move(stock);
  return layout;
}

}  // namespace tessera
