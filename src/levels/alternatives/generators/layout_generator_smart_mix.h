// A generator that deals the way the smart mixer re-deals: category cards on some column tops, and
// the other cards from a stream that keeps the cards of one category apart.
#pragma once

#include <optional>
#include <span>

#include "levels/deal/layout.h"

namespace tessera::LayoutGeneratorSmartMix {

using tessera::CardPlacement;
using tessera::LayoutResult;

// A negative word count is taken as 0.
LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      std::optional<int> seed, int visibleCategoryCardsOnTop,
                      int maxRunSameCategoryInStock, int windowSize);

}  // namespace tessera::LayoutGeneratorSmartMix
