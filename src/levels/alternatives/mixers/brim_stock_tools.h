// Makes a deal solvable by reordering nothing but its stock: categories are spread out, and
// category cards are drawn early.
#pragma once

#include <optional>
#include <span>

#include "levels/alternatives/solvers/solver_stats.h"
#include "levels/deal/layout.h"

namespace tessera::BrimStockTools {

struct MixConfig {
  int MaxRunSameCategoryInStock = 2;
  int WindowSize = 14;
  int MaxLocalSwaps = 2000;  // in each pass
  int MaxPasses = 3;
  int EarlyCategoryCardLimit = 30;  // the draw up to which category cards are wanted

  static constexpr MixConfig Default() { return {}; }
};

using SolveStats = LayoutSolvabilitySolverFinal_Stats::SolveStats;

// Checks the deal as it is, with a rebuilt stock, and after each mixing pass, until a check passes.
// Returns the last check.
SolveStats TryMakeSolvable(LayoutResult& layout, std::span<const int> categoryWordCounts,
                           const MixConfig& config, int greedyStepLimit, int beamMovesLimit,
                           int beamWidth, int beamMaxNodes, std::optional<int> seed = {});

void BuildSmartStock(LayoutResult& layout, const MixConfig& config, engine::Random& rng);

// Tries random swaps and keeps those that do not raise the penalty.
void MixStockInPlace(LayoutResult& layout, const MixConfig& config, engine::Random& rng);

// The penalty for long runs, recent repeats and late category cards.
int ScoreStock(const LayoutResult& layout, const MixConfig& config);

// Draw 0 is the top card.
int GetDrawCard(const Pile& stock, int draw);
void SwapDrawPositions(Pile& stock, int drawI, int drawJ);

}  // namespace tessera::BrimStockTools
