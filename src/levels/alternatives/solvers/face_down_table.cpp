/*
 * Adds face-down cards to the plain table: beside the cards, a state counts for each column how
 * many, from the bottom up, are face down. Moves and the base score come from the `table`
 * functions; the code here cuts runs to their face-up part and turns cards up. Three searches
 * build on that: `Greedy` follows one fixed policy, `ExtGreedy` puts an opening move before it,
 * and `Beam` hands the table to `BeamSearch`.
 */
#include "levels/alternatives/solvers/face_down_table.h"

#include <algorithm>
#include <bitset>

#include "levels/alternatives/solvers/hash_mixer.h"

namespace tessera::face_down {
namespace {

using table::MoveType;

constexpr int kExposedCategoryCardScore = 500;
// With more categories than this, exposed category cards earn nothing.
constexpr int kMaskedCategories = 64;

bool LeavesColumn(table::Move move) {
  return move.Type == MoveType::TableauToTableau || move.Type == MoveType::TableauToFoundation;
}

// The size is signed, so an empty column gives 0.
std::uint8_t CardsBelowTop(const table::State& cards, int column) {
  return std::max<int>(0, std::ssize(cards.Column(column)) - 1);
}

}  // namespace

Table::Table(const LayoutResult& layout, std::span<const int> categoryWordCounts, Style style)
    : _model(layout, categoryWordCounts),
      _start{table::State::CreateStart(_model, layout)},
      _style(style) {
  for (int column = 0; column < _model.TableauCols; ++column) {
    _start.faceDown[column] = CardsBelowTop(_start.cards, column);
  }
}

// A column of 5 with 3 face down has at most 2 cards to move, even where `table::RunLength` gives
// 4.
int Table::RunLen(const State& state, int column) const {
  const int faceUp = static_cast<int>(state.cards.Column(column).size()) - state.faceDown[column];
  return std::min(faceUp, table::RunLength(_model, state.cards, column));
}

void Table::GenerateMoves(const State& state, std::vector<Move>& moves) const {
  table::GenerateMovesOrdered(_model, state.cards, moves);
  // A run cut down to its top card would repeat the move that is listed for that card.
  std::erase_if(moves, [&](Move move) { return move.Len > 1 && RunLen(state, move.SrcCol) == 1; });
  // Shortening comes after the removal, which tells runs from single cards by their uncut length.
  for (Move& move : moves) {
    if (move.Len > 1) move.Len = RunLen(state, move.SrcCol);
  }
}

bool Table::ApplyMove(State& state, Move move) const {
  if (!table::ApplyMove(_model, state.cards, move)) return false;
  if (LeavesColumn(move)) {
    std::uint8_t& faceDown = state.faceDown[move.SrcCol];
    // Turns up a new top card. With 5 cards and 3 face down, taking 2 leaves 2 face down, while
    // taking 1 leaves all 3. The count never rises, so cards laid on a column stay face up.
    faceDown = std::min(faceDown, CardsBelowTop(state.cards, move.SrcCol));
  }
  return true;
}

int Table::Score(const State& state, int movesLeft) const {
  // The limit is the size of the bitset in `ExposedCategoryCards`, which therefore must not be
  // called with more categories.
  const bool rewards =
      _style.rewardsExposedCategoryCards && _model.CategoryCount <= kMaskedCategories;
  return table::ScoreState(_model, state.cards, movesLeft) +
         (rewards ? kExposedCategoryCardScore * ExposedCategoryCards(state.cards) : 0);
}

// Counts the top cards of the waste and the columns that are category cards of a category on no
// foundation yet. There are as many foundation slots as columns.
int Table::ExposedCategoryCards(const table::State& cards) const {
  std::bitset<kMaskedCategories> open;
  for (int slot = 0; slot < _model.TableauCols; ++slot) {
    if (cards.FoundationCat(slot) != kNone) open.set(cards.FoundationCat(slot));
  }
  const auto couldOpen = [&](table::State::Cards pile) {
    return !pile.empty() && _model.CardIsCategory[pile.back()] &&
           !open[_model.CardCategory[pile.back()]];
  };
  int count = couldOpen(cards.Waste());
  for (int column = 0; column < _model.TableauCols; ++column)
    count += couldOpen(cards.Column(column));
  return count;
}

// The same cards with other face-down counts allow other moves, so the counts must be part of the
// hash.
std::uint64_t Table::Hash(const State& state) const {
  return HashMixer(state.cards.Hash())
      .Mix(std::span(state.faceDown).first(_model.TableauCols))
      .value();
}

// Plays to a foundation from the waste, then from the lowest column that can, and only then draws
// or recycles. It never moves cards between columns.
std::optional<table::Move> Table::GreedyMove(const State& state) const {
  const table::State& cards = state.cards;
  const auto foundationFor = [&](table::State::Cards pile) {
    return pile.empty() ? kNone : table::FindFoundation(_model, cards, pile.back());
  };
  if (const int slot = foundationFor(cards.Waste()); slot != kNone) {
    return Move(MoveType::WasteToFoundation, 0, slot, 1);
  }
  for (int column = 0; column < _model.TableauCols; ++column) {
    if (const int slot = foundationFor(cards.Column(column)); slot != kNone) {
      return Move(MoveType::TableauToFoundation, column, slot, RunLen(state, column));
    }
  }
  if (!cards.Stock().empty()) return Move(MoveType::Draw);
  if (!cards.Waste().empty()) return Move(MoveType::Recycle);
  return std::nullopt;
}

// `limit` counts draws and recycles too. A state that already is a goal gives an empty line, which
// is a success, unlike `nullopt`.
std::optional<Line> Table::Greedy(State state, int limit) const {
  Line line;
  // Two recycles with no play between them bring back the same table.
  for (int idleRecycles = 0; !IsGoal(state);) {
    const std::optional<Move> move = GreedyMove(state);
    if (!move || std::ssize(line) >= limit) return std::nullopt;
    if (move->Len > 0) idleRecycles = 0;
    if (move->Type == MoveType::Recycle && ++idleRecycles == 2) return std::nullopt;
    ApplyMove(state, *move);
    line.push_back(*move);
  }
  return line;
}

// Returns the first opening that works, in the order of `GenerateMoves`, not the shortest line.
// The opening uses up one move of `limit`.
std::optional<Line> Table::ExtGreedy(const State& state, int limit) const {
  std::vector<Move> moves;
  GenerateMoves(state, moves);
  for (const Move opening : moves) {
    const bool opens = opening.Type == MoveType::TableauToTableau ||
                       (opening.Type == MoveType::WasteToTableau && _style.opensFromWaste);
    if (!opens) continue;
    State opened = state;
    ApplyMove(opened, opening);
    if (std::optional<Line> line = Greedy(opened, limit - 1)) {
      line->insert(line->begin(), opening);
      return line;
    }
  }
  return std::nullopt;
}

std::optional<Line> Table::Beam(BeamLimits limits) const {
  // `limits` is a copy, so the caller's choice of `repeats` is replaced for this search only.
  limits.repeats = Repeats::CountedAsNodes;
  return BeamSearch(*this, limits).FindLine(_start);
}

}  // namespace tessera::face_down
