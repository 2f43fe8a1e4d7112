// A generator that puts the largest categories' cards near the column tops and avoids repeating a
// category within a column. Its result also says where in the stock each card lies.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "levels/deal/layout.h"

namespace tessera::LayoutGenerator {

struct CardId {
  int CategoryIndex = 0;
  bool IsCategory = false;
  int WordIndex = kNone;

  std::string ToString() const;
};

// `FoundationIndex` is the foundation meant for the card, not one that holds it.
struct CardPlacement : tessera::CardPlacement {
  CardId Id;
  int StockIndex = kNone;

  std::string ToString() const;
};

struct LayoutResult {
  std::vector<Pile> Tableau;
  Pile Stock;
  std::vector<CardPlacement> Placements;
};

// Throws `ArgumentError` when a list is empty or holds a negative number, and when the cards are
// too few for the slots.
LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      std::optional<int> seed = {});

// The same deal in the form that the solvers and mixers read.
tessera::LayoutResult ToCommonLayout(const LayoutResult& layout);

}  // namespace tessera::LayoutGenerator
