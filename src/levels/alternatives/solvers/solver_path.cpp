/*
 * Searches the ring table without thinning out its moves and hands back the line itself.
 * `GenerateMoves` offers each length of a run, `Score` ranks the states, and the shared ring
 * search puts the line together.
 */
#include "levels/alternatives/solvers/solver_path.h"

#include <algorithm>
#include <limits>

namespace tessera::LayoutSolvabilitySolver {

constexpr int kFoundationCardScore = 50;

void Rules::GenerateMoves(const State& state, std::vector<Move>& moves) const {
  moves.clear();
  AddStockMoves(state, moves);
  if (CanFlip(state)) moves.push_back(Move::FlipStock());
  for (int from = 0; from < model().TableauCols; ++from) {
    const int run = table::RunLength(model(), state, from);
    // A run of 3 is tried with lengths 1, 2 and 3 against each slot and each other column.
    for (int length = 1; length <= run; ++length) {
      AddMovesToFoundation(state, from, length, moves);
      for (int to = 0; to < model().TableauCols; ++to) {
        if (CanMoveRun(state, from, to)) moves.push_back(Move::TableauToTableau(from, to, length));
      }
    }
  }
}

int Rules::Score(const State& state, int /*movesLeft*/) const {
  return Progress(state, kFoundationCardScore);
}

std::optional<std::vector<Move>> IsSolvable(const LayoutResult& layout,
                                            std::span<const int> categoryWordCounts, int movesLimit,
                                            int beamWidth, int maxNodes, double timeLimitSeconds) {
  // An empty result means no line, unlike an empty vector, which means that the start is already
  // solved.
  if (movesLimit <= 0) return std::nullopt;
  const Rules rules(layout, categoryWordCounts);
  // The smallest positive normal double. The search takes a limit of 0 or less as none, so such
  // values are raised to this one and the clock stays on.
  constexpr double kAnyTime = std::numeric_limits<double>::min();
  return ring::Search(rules, {.movesLimit = movesLimit,
                              .beamWidth = beamWidth,
                              .maxNodes = maxNodes,
                              .timeLimitSeconds = std::max(kAnyTime, timeLimitSeconds)});
}

}  // namespace tessera::LayoutSolvabilitySolver
