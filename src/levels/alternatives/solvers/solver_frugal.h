// A beam search on the ring table that looks at less: a run moves whole or by its top card, the
// moves of a state are capped, no state is visited twice, and only the top of each column tells
// states apart.
#pragma once

#include <span>
#include <vector>

#include "levels/alternatives/solvers/ring_table.h"

namespace tessera::LayoutSolvabilitySolver2 {

using ring::Move;
using ring::MoveType;

// Spent nodes end the search. A time limit of 0 or less is none.
bool IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts, int movesLimit,
                int beamWidth = 200, int maxNodes = 200'000, double timeLimitSeconds = 0,
                int maxMovesPerNode = 320);

class Rules : public ring::Table {
 public:
  Rules(const LayoutResult& layout, std::span<const int> categoryWordCounts, int maxMovesPerNode)
      : Table(layout, categoryWordCounts), _maxMovesPerNode(maxMovesPerNode) {}

  void GenerateMoves(const State& state, std::vector<Move>& moves) const;
  bool IsGoal(const State& state) const { return state.IsGoal(); }
  int Score(const State& state, int movesLeft) const;
  std::uint64_t Hash(const State& state) const;

 private:
  int _maxMovesPerNode;
};

}  // namespace tessera::LayoutSolvabilitySolver2
