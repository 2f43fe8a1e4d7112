// A generator that gives each depth of the tableau to one category: its card in one column and its
// words beside it. The difficulty then shuffles within each column and within the stock.
#pragma once

#include <span>

#include "levels/alternatives/difficulty.h"
#include "levels/deal/layout.h"

namespace tessera::LayoutGeneratorLayered {

using Options = DifficultyOptions;

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      const Options& options = {});

}  // namespace tessera::LayoutGeneratorLayered
