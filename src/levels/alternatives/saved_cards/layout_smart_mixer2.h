// The smart mixer and its greedy playout for saved cards. Heights and categories are read from the
// cards themselves.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/alternatives/saved_cards/cards_layout.h"
#include "levels/deal/layout_smart_mixer.h"
#include "levels/solver/solvability.h"

namespace tessera {

namespace GreedySolvabilityCheck_CardsLayout {

// Cards in the waste or on a foundation stay out of play, so such a layout is never cleared.
GreedySolvabilityCheck::Playout TrySolveGreedy(const CardsLayout& layout, int stepLimit);

}  // namespace GreedySolvabilityCheck_CardsLayout

namespace LayoutSmartMixer2 {

struct Options : LayoutSmartMixer::Options {
  std::optional<int> TableauColumns;
  bool NormalizeBackSideByPile = true;  // has no effect: each card keeps its side
};

struct Mix {
  CardsLayout layout;
  int greedySteps = 0;
  bool greedySolved = false;
};

Mix MixToGreedySolvable(const CardsLayout& input, const Options& opt = {});

CardsLayout MixOnce(const CardsLayout& input, std::span<const int> tableauHeights,
                    engine::Random& rng, const Options& opt);

// A gap in a column counts towards its height. A positive `forcedCols` is the least number of
// columns, and with 0 or less there are none, so a remix deals every card to the stock. Without
// it there are as many columns as the cards use, and at least one.
std::vector<int> InferTableauHeights(const CardsLayout& input, std::optional<int> forcedCols = {});

// A copy that keeps of each card its word, category, face and place; the rest of each record is
// new, so that a remix carries no picture, id or number within the category.
CardsLayout DeepClone(const CardsLayout& input);

// Throws `LayoutError` unless each card lies in exactly one place that exists.
void ValidateAllCardsUsed(const CardsLayout& layout, int tableauCols);

// Closes the gaps between the stock's indexes.
void NormalizeStockIndexes(CardsLayout& layout);

}  // namespace LayoutSmartMixer2

}  // namespace tessera
