// A generator that deals to a difficulty and tries again until the solver clears the deal. The
// harder it is, the deeper the category cards lie and the fewer of their words stay with them.
#pragma once

#include <optional>
#include <span>

#include "levels/deal/layout.h"

namespace tessera::LayoutGeneratorDifficulty {

struct Options {
  std::optional<int> Seed;
  float Difficulty = 0;
  int MovesLimit = 50;
  float MovesLimitMultiplier = 1.4f;
  int MaxAttempts = 5;  // of plain deals, then again of remixed ones
  int SolverBeamWidth = 30;
  int SolverMaxNodes = 80000;
  double SolverTimeLimitSeconds = 1.5;
};

struct Result {
  // When no deal was cleared, the first remixed one; none when there was no attempt.
  std::optional<LayoutResult> layout;
  bool usedFallback = false;
};

Result Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                const Options& options = {});

// One candidate, not checked.
LayoutResult BuildLayout(std::span<const int> tableauHeights,
                         std::span<const int> categoryWordCounts, float difficulty,
                         engine::Random& rng);

}  // namespace tessera::LayoutGeneratorDifficulty
