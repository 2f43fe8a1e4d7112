// A generator that deals row by row from the highest position down, in an order that runs from
// interleaved categories (difficulty 0) to one category after the other (difficulty 1).
#pragma once

#include <span>

#include "levels/alternatives/difficulty.h"
#include "levels/deal/layout.h"

namespace tessera::LayoutGeneratorScattered {

using Options = DifficultyOptions;

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      const Options& options = {});

}  // namespace tessera::LayoutGeneratorScattered
