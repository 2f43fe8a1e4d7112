// Two generators whose columns hold chains of whole categories from the top down. The difficulty
// sets how many categories a column may take.
#pragma once

#include <optional>
#include <span>

#include "levels/alternatives/difficulty.h"
#include "levels/deal/layout.h"

namespace tessera {

// Each category card lies on top of its words.
namespace LayoutGeneratorChained {

struct Options {
  float Difficulty = 0;
  int MaxBlockers = 1;  // has no effect on the deal
  std::optional<int> Seed;
};

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      const Options& options = {});

}  // namespace LayoutGeneratorChained

// Each category card lies beneath a share of its words that grows with the difficulty.
namespace LayoutGeneratorParallel {

using Options = DifficultyOptions;

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      const Options& options = {});

}  // namespace LayoutGeneratorParallel

}  // namespace tessera
