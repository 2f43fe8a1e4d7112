/*
 * Translates between saved cards, which each record their own place, and the piles of card ids
 * that the solvers read. Piles are gathered by sorting on `index`, `NumberedCards` turns category
 * ids into numbers, and `PutCards` writes a deal's piles back into the records. Ids are positions
 * in `cards`, so that list must keep its order between reading and writing.
 */
#include "levels/alternatives/saved_cards/cards_layout.h"

#include <algorithm>
#include <functional>
#include <map>

namespace tessera {
namespace {

// The sort is stable, so cards with equal indexes stay in id order.
Pile ExtractPile(const CardsLayout& layout, auto isInPile) {
  Pile ids = Indexes(static_cast<int>(layout.cards.size()));
  std::erase_if(ids, [&](int id) { return !std::invoke(isInPile, layout.cards[id]); });
  std::ranges::stable_sort(ids, {}, [&](int id) { return layout.cards[id].index; });
  return ids;
}

// Column `kNone` is the stock.
void PutPile(CardsLayout& layout, const Pile& pile, int column) {
  for (int index = 0; index < std::ssize(pile); ++index) {
    CardSavedata& card = layout.cards.at(pile[index]);
    card.index = index;
    card.tableauIndex = column;
    card.isInStock = column == kNone;
    card.isInWaste = false;
    card.foundationIndex = kNone;
  }
}

}  // namespace

std::vector<Pile> ExtractTableauCardIds(const CardsLayout& layout, int tableauCols) {
  std::vector<Pile> columns(std::max(0, tableauCols));
  // The cards come sorted by `index` across all columns, so handing them out in turn leaves each
  // column in order.
  for (const int id : ExtractPile(layout, [](auto& card) { return card.tableauIndex >= 0; })) {
    columns.at(layout.cards[id].tableauIndex).push_back(id);
  }
  return columns;
}

Pile ExtractStockCardIds(const CardsLayout& layout) {
  return ExtractPile(layout, &CardSavedata::isInStock);
}

Pile ExtractWasteCardIds(const CardsLayout& layout) {
  return ExtractPile(layout, &CardSavedata::isInWaste);
}

int InferTableauCols(const CardsLayout& layout) {
  int last = 0;
  for (const CardSavedata& card : layout.cards) last = std::max(last, card.tableauIndex);
  return last + 1;
}

NumberedCards::NumberedCards(const CardsLayout& layout) {
  std::map<std::string, int> numbers;
  for (const CardSavedata& card : layout.cards) {
    // The size is read before the insertion, so it is the next free number. The first card of a
    // category is not counted: 5 cards give a count of 4.
    const auto [entry, isNew] = numbers.try_emplace(card.categoryId.value_or(""), numbers.size());
    if (isNew) {
      wordCounts.push_back(0);
    } else {
      ++wordCounts[entry->second];
    }
    undealt.Placements.push_back({.IsCategory = card.isCategory, .CategoryIndex = entry->second});
  }
}

// A card that is in no pile of `deal` keeps its old place.
void PutCards(CardsLayout& layout, const LayoutResult& deal) {
  for (int column = 0; column < std::ssize(deal.Tableau); ++column) {
    PutPile(layout, deal.Tableau[column], column);
  }
  PutPile(layout, deal.Stock, kNone);
}

}  // namespace tessera
