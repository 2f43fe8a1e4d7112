// A table whose stock is a ring instead of a pile with a waste. Only the card under a pointer can
// be played; the pointer starts at the stock's bottom and moves on after a play or a flip.
//
// The ring is the waste followed by the stock of a `table::State`, and the waste's top is the card
// under the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "levels/solver/beam_search.h"
#include "levels/solver/table.h"

namespace tessera::ring {

enum class MoveType : std::uint8_t {
  FlipStock,
  StockToTableau,
  StockToFoundation,
  TableauToTableau,
  TableauToFoundation,
};

struct Move {
  static Move FlipStock() { return {}; }
  static Move StockToTableau(int stockPos, int dstCol);
  static Move StockToFoundation(int stockPos, int slot);
  static Move TableauToTableau(int srcCol, int dstCol, int len);
  static Move TableauToFoundation(int srcCol, int slot, int len);

  bool operator==(const Move&) const = default;

  MoveType Type = MoveType::FlipStock;
  std::uint8_t SrcCol = 0;
  std::uint8_t DstCol = 0;  // a column or a foundation
  std::uint8_t Len = 0;
  int StockPos = kNone;  // an index into the layout's stock
};

// What the two ring solvers agree on.
class Table {
 public:
  using State = table::State;
  using Move = ring::Move;

  Table(const LayoutResult& layout, std::span<const int> categoryWordCounts);

  const table::Model& model() const { return _model; }
  const State& start() const { return _start; }

  // Returns false and changes nothing when the rules forbid the move.
  bool ApplyMove(State& state, Move move) const;

 protected:
  static bool CanFlip(const State& state) {
    return state.Waste().size() + state.Stock().size() > 1;
  }

  // The plays of the card under the pointer: to foundations, then to columns.
  void AddStockMoves(const State& state, std::vector<Move>& moves) const;
  void AddMovesToFoundation(const State& state, int column, int length,
                            std::vector<Move>& moves) const;
  bool CanMoveRun(const State& state, int from, int to) const {
    return from != to && table::CanPlaceOnTableau(_model, state, to, state.Column(from).back());
  }

  int ClearedCards(const State& state) const { return _model.TotalCards - state.RemainingCards(); }
  int Progress(const State& state, int foundationCardWeight) const;

 private:
  table::Model _model;
  State _start;
  std::array<int, table::kMaxCards> _stockPosOf{};
};

// Every state counts as a node here, the goal too, and spent nodes end the search.
template <class Rules>
std::optional<std::vector<Move>> Search(const Rules& rules, BeamLimits limits) {
  if (rules.IsGoal(rules.start())) return std::vector<Move>{};
  if (limits.maxNodes <= 1) return std::nullopt;
  limits.stopsAtMaxNodes = true;
  return BeamSearch(rules, limits).FindLine(rules.start());
}

}  // namespace tessera::ring
