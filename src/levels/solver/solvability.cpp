/*
 * Plays a layout out on the table model, either greedily alone or greedily with a beam search to
 * fall back on.
 */
#include "levels/solver/solvability.h"

#include "levels/solver/beam_search.h"

namespace tessera {

GreedySolvabilityCheck::Playout GreedySolvabilityCheck::TrySolveGreedy(
    const LayoutResult& layout, std::span<const int> categoryWordCounts, int stepLimit) {
  const table::Model model(layout, categoryWordCounts);
  table::State state = table::State::CreateStart(model, layout);
  const int steps = table::GreedySolve(model, state, stepLimit);
  return {state.IsGoal(), steps, state.RemainingCards(), state.CompletedCategories()};
}

std::optional<int> LayoutSolvabilitySolverFinal::IsSolvable(const LayoutResult& layout,
                                                            std::span<const int> categoryWordCounts,
                                                            int movesLimit, int beamWidth,
                                                            int maxNodes, double timeLimitSeconds) {
  // This comes before the model is built, so a layout without a budget is not validated either.
  if (movesLimit <= 0) return std::nullopt;
  const table::Model model(layout, categoryWordCounts);
  const table::State start = table::State::CreateStart(model, layout);

  // Greedy play changes the state it is given, so it gets a copy and the beam search still begins
  // at the untouched start.
  table::State greedy = start;
  const int steps = table::GreedySolve(model, greedy, movesLimit);
  if (greedy.IsGoal()) return steps;

  const Rules rules{model};
  const BeamLimits limits{.movesLimit = movesLimit,
                          .beamWidth = beamWidth,
                          .maxNodes = maxNodes,
                          .timeLimitSeconds = timeLimitSeconds,
                          .stopsWhenCircling = true};
  // Stopping on a circle keeps the answer, since `ScoreState` subtracts the same `movesLeft` from
  // all states of a layer.
  return BeamSearch(rules, limits).Run(start).solvedDepth;
}

}  // namespace tessera
