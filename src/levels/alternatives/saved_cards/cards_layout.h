// A deal held as saved cards, and its translation from and to the form that the solvers read.
// A card's id is its position in `cards`; its category is its `categoryId`, compared exactly.
#pragma once

#include <vector>

#include "app/savedata/level_savedata.h"
#include "levels/deal/layout.h"

namespace tessera {

struct CardsLayout {
  std::vector<CardSavedata> cards;

  bool operator==(const CardsLayout&) const = default;
};

// Each lists a pile from the bottom up. A card beyond `tableauCols` is an error.
std::vector<Pile> ExtractTableauCardIds(const CardsLayout& layout, int tableauCols);
Pile ExtractStockCardIds(const CardsLayout& layout);
Pile ExtractWasteCardIds(const CardsLayout& layout);

// Up to the last column that holds a card, and at least one.
int InferTableauCols(const CardsLayout& layout);

// The cards alone, in no pile. Categories are numbered in the order of their first appearance.
struct NumberedCards {
  explicit NumberedCards(const CardsLayout& layout);

  LayoutResult undealt;
  // One less than each category has cards.
  std::vector<int> wordCounts;
};

// Moves the cards to where `deal` has them and leaves the rest of each record as it is.
void PutCards(CardsLayout& layout, const LayoutResult& deal);

}  // namespace tessera
