// A beam search on the ring table that offers runs of every length and returns the line it finds.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/alternatives/solvers/ring_table.h"

namespace tessera::LayoutSolvabilitySolver {

using ring::Move;
using ring::MoveType;

// The moves that clear the table, first move first. Spent nodes end the search, and no value
// switches the time limit off.
std::optional<std::vector<Move>> IsSolvable(const LayoutResult& layout,
                                            std::span<const int> categoryWordCounts, int movesLimit,
                                            int beamWidth = 400, int maxNodes = 500'000,
                                            double timeLimitSeconds = 1.5);

class Rules : public ring::Table {
 public:
  using Table::Table;

  void GenerateMoves(const State& state, std::vector<Move>& moves) const;
  // Counts the cards that the word counts promise, not those that the layout holds.
  bool IsGoal(const State& state) const {
    return state.CompletedCategories() == model().CategoryCount;
  }
  int Score(const State& state, int movesLeft) const;
  std::uint64_t Hash(const State& state) const { return state.Hash(); }
};

}  // namespace tessera::LayoutSolvabilitySolver
