// Whether a layout can be cleared under the rules of table.h.
#pragma once

#include <optional>
#include <span>

#include "levels/solver/table.h"

namespace tessera {

namespace GreedySolvabilityCheck {

struct Playout {
  bool solved = false;
  int steps = 0;
  int remaining = 0;
  int completedCats = 0;
};

Playout TrySolveGreedy(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                       int stepLimit);

}  // namespace GreedySolvabilityCheck

namespace LayoutSolvabilitySolverFinal {

// The table as `BeamSearch` wants it. It borrows the model.
struct Rules {
  using State = table::State;
  using Move = table::Move;

  void GenerateMoves(const State& state, std::vector<Move>& moves) const {
    table::GenerateMovesOrdered(model, state, moves);
  }
  bool ApplyMove(State& state, Move move) const { return table::ApplyMove(model, state, move); }
  bool IsGoal(const State& state) const { return state.IsGoal(); }
  int Score(const State& state, int movesLeft) const {
    return table::ScoreState(model, state, movesLeft);
  }
  std::uint64_t Hash(const State& state) const { return state.Hash(); }

  const table::Model& model;
};

// Tries the greedy line, then a beam search. Returns the moves of the line that was found; nothing
// means that none was found, not that none exists.
std::optional<int> IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                              int movesLimit, int beamWidth, int maxNodes, double timeLimitSeconds);

}  // namespace LayoutSolvabilitySolverFinal

}  // namespace tessera
