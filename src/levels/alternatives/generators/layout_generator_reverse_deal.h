// A generator that draws up the order in which the cards would be played and deals it backwards, so
// that early cards lie on top. The difficulty interleaves the categories and scatters their cards.
#pragma once

#include <span>

#include "levels/alternatives/difficulty.h"
#include "levels/deal/layout.h"

namespace tessera::LayoutGeneratorReverseDeal {

using Options = DifficultyOptions;

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      const Options& options = {});

}  // namespace tessera::LayoutGeneratorReverseDeal
