// A table on which, as on the real one, a run never reaches into the face-down cards of a column,
// and the three ways in which the two "fast" solvers try to clear it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "levels/solver/beam_search.h"
#include "levels/solver/table.h"

namespace tessera::face_down {

using Line = std::vector<table::Move>;

struct State {
  table::State cards;
  std::array<std::uint8_t, table::kMaxColumns> faceDown{};
};

// Where the two solvers differ.
struct Style {
  bool rewardsExposedCategoryCards = false;
  bool opensFromWaste = false;
};

class Table {
 public:
  using State = face_down::State;
  using Move = table::Move;

  Table(const LayoutResult& layout, std::span<const int> categoryWordCounts, Style style = {});

  const table::Model& model() const { return _model; }
  const State& start() const { return _start; }

  void GenerateMoves(const State& state, std::vector<Move>& moves) const;
  bool ApplyMove(State& state, Move move) const;
  bool IsGoal(const State& state) const { return state.cards.IsGoal(); }
  int Score(const State& state, int movesLeft) const;
  std::uint64_t Hash(const State& state) const;

  // Plays only to the foundations and turns the stock; every waste card is a move of its own.
  std::optional<Line> Greedy(State state, int limit) const;
  // One move onto a column, then the greedy line.
  std::optional<Line> ExtGreedy(const State& state, int limit) const;
  std::optional<Line> Beam(BeamLimits limits) const;

 private:
  int RunLen(const State& state, int column) const;
  std::optional<Move> GreedyMove(const State& state) const;
  int ExposedCategoryCards(const table::State& cards) const;

  table::Model _model;
  State _start;
  Style _style;
};

}  // namespace tessera::face_down
