/*
 * Decides whether a layout can be finished and reports what finding out cost. The layout becomes a
 * model and a start state, which an optional greedy playout tries first. If that falls short, a
 * beam search sets out from the same start state, and its outcome alone fills the result.
 */
#include "levels/alternatives/solvers/solver_stats.h"

#include "levels/solver/beam_search.h"
#include "levels/solver/solvability.h"

namespace tessera::LayoutSolvabilitySolverFinal_Stats {

SolveStats IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                      int movesLimit, int beamWidth, int maxNodes, bool greedyFirst,
                      int greedyStepLimit) {
  if (movesLimit <= 0) return {};
  const table::Model model(layout, categoryWordCounts,
                           {.recycleReverses = true, .secondCategoryCardIsLost = true});
  const table::State start = table::State::CreateStart(model, layout);

  if (greedyFirst) {
    // The greedy run plays on a copy, so a failed one leaves `start` untouched for the beam
    // search.
    table::State state = start;
    const int steps = table::GreedySolve(model, state, greedyStepLimit);
    if (state.IsGoal()) return {.Solvable = true, .SolvedByGreedy = true, .GreedySteps = steps};
  }

  const LayoutSolvabilitySolverFinal::Rules rules{model};
  const BeamLimits limits{.movesLimit = movesLimit,
                          .beamWidth = beamWidth,
                          .maxNodes = maxNodes,
                          .stopsAtMaxNodes = true};
  const auto outcome = BeamSearch(rules, limits).Run(start);
  // `BeamDepth` is 0 when the search found nothing, so read `Solvable` first.
  return {.Solvable = outcome.solvedDepth.has_value(),
          .BeamDepth = outcome.solvedDepth.value_or(0),
          .ExpandedNodes = outcome.expandedNodes,
          .CreatedNodes = outcome.createdNodes};
}

}  // namespace tessera::LayoutSolvabilitySolverFinal_Stats
