// The game's solver with a report of its effort. Unlike that one it can skip the greedy line, gives
// up when its nodes are spent, draws a recycled waste in reverse order, and does not count a second
// category card towards its category.
#pragma once

#include <span>

#include "levels/deal/layout.h"

namespace tessera::LayoutSolvabilitySolverFinal_Stats {

struct SolveStats {
  bool Solvable = false;
  bool SolvedByGreedy = false;
  int GreedySteps = 0;
  int BeamDepth = 0;
  int ExpandedNodes = 0;
  int CreatedNodes = 0;

  bool operator==(const SolveStats&) const = default;
};

SolveStats IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                      int movesLimit, int beamWidth, int maxNodes, bool greedyFirst,
                      int greedyStepLimit);

}  // namespace tessera::LayoutSolvabilitySolverFinal_Stats
