/*
 * Holds the rules of the table and the moves on it, for both greedy play and the beam search. A
 * `Model` keeps what stays fixed during play, and a `State` keeps the cards in one array: the
 * waste, then the stock, then the columns one after another, with `_starts` marking where the
 * columns begin. Moves therefore rotate or erase stretches of that array and shift the marks to
 * match. `GenerateMovesOrdered` lists moves and `ApplyMove` checks and plays one, while
 * `GreedySolve` calls the state's own methods directly.
 */
#include "levels/solver/table.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace tessera::table {
namespace {

// Reads eight bytes at a time, so the last word can reach past `count`: with 10 bytes it covers
// bytes 8 to 15. Those extra bytes must be readable and equal for equal tables, which is why
// `Erase` clears what it vacates.
std::uint64_t MixWords(std::uint64_t hash, const std::uint8_t* bytes, int count) {
  for (int offset = 0; offset < count; offset += sizeof hash) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + offset, sizeof word);
    hash = (hash ^ word) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 32;
  }
  return hash;
}

bool ColumnHolds(const State& state, int column, int length) {
  return length >= 1 && std::ssize(state.Column(column)) >= length;
}

void Recycle(const Model& model, State& state) {
  state.Recycle();
  if (model.House.recycleReverses) state.ReverseStock();
}

// For moves from a column only the top card is tested against the target, and `Len` only against
// the column's height. The caller must keep `Len` within the run of one category, as
// `GenerateMovesOrdered` does.
bool IsAllowed(const Model& model, const State& state, Move move) {
  const State::Cards waste = state.Waste();
  switch (move.Type) {
    case MoveType::Draw: return !state.Stock().empty();
    case MoveType::Recycle: return state.Stock().empty() && !waste.empty();
    case MoveType::WasteToTableau:
      return !waste.empty() && CanPlaceOnTableau(model, state, move.Dst, waste.back());
    case MoveType::WasteToFoundation:
      return !waste.empty() && CanPlaceToFoundation(model, state, move.Dst, waste.back());
    case MoveType::TableauToTableau:
      return ColumnHolds(state, move.SrcCol, move.Len) &&
             CanPlaceOnTableau(model, state, move.Dst, state.Column(move.SrcCol).back());
    case MoveType::TableauToFoundation:
      return ColumnHolds(state, move.SrcCol, move.Len) &&
             CanPlaceToFoundation(model, state, move.Dst, state.Column(move.SrcCol).back());
  }
  return false;
}

}  // namespace

Model::Model(const LayoutResult& layout, std::span<const int> categoryWordCounts,
             HouseRules houseRules)
    : CategoryCount(static_cast<int>(categoryWordCounts.size())),
      TableauCols(static_cast<int>(layout.Tableau.size())),
      TotalCards(static_cast<int>(layout.Placements.size())),
      House(houseRules) {
  // Validation comes first because the loops below use the layout's values unchecked.
  ValidateCategories(layout, CategoryCount);
  ValidateCardIds(layout);
  if (std::max(TotalCards, CategoryCount) > kMaxCards || TableauCols > kMaxColumns) {
    throw ArgumentError(
        fmt::format("A table holds at most {} cards and {} columns.", kMaxCards, kMaxColumns),
        "layout");
  }
  for (const int words : categoryWordCounts) {
    // The extra one is the category card: 8 words need 9 cards. A category without words is
    // complete with a single card, and the clamp keeps the sum from overflowing.
    RequiredCountPerCategory.push_back(std::clamp(words, 0, kMaxCards) + 1);
  }
  for (int id = 0; id < TotalCards; ++id) {
    CardCategory[id] = layout.Placements[id].CategoryIndex;
    CardIsCategory[id] = layout.Placements[id].IsCategory;
  }
}

// The stock is copied in reverse, so its last card lies at the front of the array, where the waste
// will grow. The loop also sets the marks of unused columns, which makes them empty and lets
// `_starts.back()` be the end of all cards on the table.
State State::CreateStart(const Model& model, const LayoutResult& layout) {
  State state;
  auto end = std::ranges::reverse_copy(layout.Stock, state._cards.begin()).out;
  for (int column = 0; column <= kMaxColumns; ++column) {
    state._starts[column] = end - state._cards.begin();
    if (column < model.TableauCols) end = std::ranges::copy(layout.Tableau[column], end).out;
  }
  state._remainingCards = model.TotalCards;
  return state;
}

// The three counts are packed a byte apart: 3 in the waste, 40 remaining and 1 completed give 3 +
// 40 * 256 + 65,536 = 75,779. The marks must be mixed in too, as the same card order can be split
// into columns in different ways.
std::uint64_t State::Hash() const {
  std::uint64_t hash = _wasteCount | _remainingCards << 8 | _completedCategories << 16;
  hash = MixWords(hash * 0x100000001B3, _starts.data(), sizeof _starts);
  hash = MixWords(hash, _foundationCat.data(), sizeof _foundationCat);
  hash = MixWords(hash, _foundationCount.data(), sizeof _foundationCount);
  return MixWords(hash, _cards.data(), _starts.back());
}

void State::ReverseStock() {
  std::reverse(_cards.begin() + _wasteCount, _cards.begin() + _starts[0]);
}

// Rotating puts the top waste card at the end of the column and moves all between them one place
// forward. With waste 1 2, stock 3 and columns 4 5 and 6, a move to column 0 turns 1 2 3 4 5 6
// into 1 3 4 5 2 6, and the marks 3, 5, 6 into 2, 5, 6.
void State::WasteToColumn(int column) {
  const auto card = _cards.begin() + --_wasteCount;
  std::rotate(card, card + 1, _cards.begin() + _starts[column + 1]);
  ShiftStarts(0, column, -1);
}

void State::WasteToFoundation(const Model& model, int slot) {
  PlaceToFoundation(model, slot, Waste().back());
  TakeFromWaste();
}

// The run keeps its order, and the columns between the two piles slide by its length. Moving two
// cards from column 0 to 2 turns columns 1 2 3, 4 and 5 into 1, 4 and 5 2 3: the array becomes 1 4
// 5 2 3, and only the marks of columns 1 and 2 drop by two.
void State::ColumnToColumn(int from, int to, int length) {
  const auto runEnd = _cards.begin() + _starts[from + 1];
  const auto target = _cards.begin() + _starts[to + 1];
  if (from < to) {
    std::rotate(runEnd - length, runEnd, target);
    ShiftStarts(from + 1, to, -length);
  } else if (from > to) {
    std::rotate(target, runEnd - length, runEnd);
    ShiftStarts(to + 1, from, length);
  }
}

void State::ColumnToFoundation(const Model& model, int column, int slot, int length) {
  const int end = _starts[column + 1];
  // Cards are placed from the top down and leave the column only afterwards, so `end` stays valid
  // throughout the loop.
  for (int i = 1; i <= length; ++i) PlaceToFoundation(model, slot, _cards[end - i]);
  TakeFromColumn(column, length);
}

// The first card gives an empty slot its category. `_remainingCards` falls only when a category is
// complete: with 3 words the fourth card takes off 4 at once. The slot is then zeroed, so it can
// be used again and hashes like one that was never used.
void State::PlaceToFoundation(const Model& model, int slot, int card) {
  if (_foundationCount[slot] == 0) {
    _foundationCat[slot] = model.CardCategory[card];
  } else if (model.House.secondCategoryCardIsLost && model.CardIsCategory[card]) {
    // Callers still take this card off its pile, but it counts neither as placed nor as completed,
    // so `_remainingCards` keeps including it.
    return;
  }
  ++_foundationCards;
  if (++_foundationCount[slot] < model.RequiredCountPerCategory[_foundationCat[slot]]) return;
  _foundationCards -= _foundationCount[slot];
  _remainingCards -= _foundationCount[slot];
  ++_completedCategories;
  _foundationCat[slot] = _foundationCount[slot] = 0;
}

void State::Erase(int position, int length, int nextColumn) {
  const auto end = _cards.begin() + _starts.back();
  // `end` is taken before the marks move. The freed tail is zeroed because `MixWords` may read
  // into it.
  std::fill(std::shift_left(_cards.begin() + position, end, length), end, 0);
  ShiftStarts(nextColumn, kMaxColumns, -length);
}

void State::ShiftStarts(int first, int last, int by) {
  for (int column = first; column <= last; ++column) _starts[column] += by;
}

int FindFoundation(const Model& model, const State& state, int card) {
  for (int slot = 0; slot < model.TableauCols; ++slot) {
    if (CanPlaceToFoundation(model, state, slot, card)) return slot;
  }
  return kNone;
}

// Counts from the top down to the first card of another category: categories 2, 5, 5 give 2.
// Category cards count like words, and an empty column gives 0.
int RunLength(const Model& model, const State& state, int column) {
  const State::Cards cards = state.Column(column);
  const auto other = std::find_if(cards.rbegin(), cards.rend(), [&](int card) {
    return model.CardCategory[card] != model.CardCategory[cards.back()];
  });
  return static_cast<int>(other - cards.rbegin());
}

// The order matters to the beam search: when its nodes run out within a layer, later moves are not
// tried, so moves to the foundations come first.
void GenerateMovesOrdered(const Model& model, const State& state, std::vector<Move>& moves) {
  moves.clear();
  const int columns = model.TableauCols;
  const State::Cards waste = state.Waste();
  const auto addFoundationMoves = [&](MoveType type, int column, int card, int length) {
    for (int slot = 0; slot < columns; ++slot) {
      if (CanPlaceToFoundation(model, state, slot, card)) {
        moves.emplace_back(type, column, slot, length);
      }
    }
  };

  if (!waste.empty()) addFoundationMoves(MoveType::WasteToFoundation, 0, waste.back(), 1);
  std::array<int, kMaxColumns> runs{};
  for (int from = 0; from < columns; ++from) {
    runs[from] = RunLength(model, state, from);
    if (runs[from] == 0) continue;
    const int top = state.Column(from).back();
    addFoundationMoves(MoveType::TableauToFoundation, from, top, runs[from]);
    // Of a longer run only the whole and the top card are offered: a run of 3 gives lengths 3 and
    // 1, not 2.
    if (runs[from] > 1) addFoundationMoves(MoveType::TableauToFoundation, from, top, 1);
  }
  for (int from = 0; from < columns; ++from) {
    if (runs[from] == 0) continue;
    const int top = state.Column(from).back();
    for (int to = 0; to < columns; ++to) {
      if (to == from || !CanPlaceOnTableau(model, state, to, top)) continue;
      moves.emplace_back(MoveType::TableauToTableau, from, to, runs[from]);
      if (runs[from] > 1) moves.emplace_back(MoveType::TableauToTableau, from, to, 1);
    }
  }
  for (int to = 0; to < columns && !waste.empty(); ++to) {
    if (CanPlaceOnTableau(model, state, to, waste.back())) {
      moves.emplace_back(MoveType::WasteToTableau, 0, to, 1);
    }
  }
  if (!state.Stock().empty()) {
    moves.emplace_back(MoveType::Draw);
  } else if (!waste.empty()) {
    moves.emplace_back(MoveType::Recycle);
  }
}

// A refused move leaves the state as it was.
bool ApplyMove(const Model& model, State& state, Move move) {
  if (!IsAllowed(model, state, move)) return false;
  switch (move.Type) {
    case MoveType::Draw: state.Draw(); break;
    case MoveType::Recycle: Recycle(model, state); break;
    case MoveType::WasteToTableau: state.WasteToColumn(move.Dst); break;
    case MoveType::WasteToFoundation: state.WasteToFoundation(model, move.Dst); break;
    case MoveType::TableauToTableau: state.ColumnToColumn(move.SrcCol, move.Dst, move.Len); break;
    case MoveType::TableauToFoundation:
      state.ColumnToFoundation(model, move.SrcCol, move.Dst, move.Len);
      break;
  }
  return true;
}

// Completing a category of four cards adds 300,000 + 4 * 2,000 and takes back the 600 that its
// first three cards had earned on the foundation, so completion outweighs the loss.
int ScoreState(const Model& model, const State& state, int movesLeft) {
  return 300'000 * state.CompletedCategories() +
         2'000 * (model.TotalCards - state.RemainingCards()) + 200 * state.FoundationCardCount() -
         5 * state.TableauCardCount() - 2 * static_cast<int>(state.Waste().size()) - movesLeft;
}

// Plays waste cards for as long as they fit, and only if none did, the whole top run of the first
// column that fits. Nothing is moved onto a column here.
bool PlayToFoundations(const Model& model, State& state) {
  const auto foundationFor = [&](State::Cards pile) {
    return pile.empty() ? kNone : FindFoundation(model, state, pile.back());
  };
  bool played = false;
  for (int slot; (slot = foundationFor(state.Waste())) != kNone; played = true) {
    state.WasteToFoundation(model, slot);
  }
  for (int column = 0; column < model.TableauCols && !played; ++column) {
    const int slot = foundationFor(state.Column(column));
    played = slot != kNone;
    if (played) state.ColumnToFoundation(model, column, slot, RunLength(model, state, column));
  }
  return played;
}

// A step is one successful `PlayToFoundations`, one draw or one recycle. Play ends early when
// nothing fits and both stock and waste are empty.
int GreedySolve(const Model& model, State& state, int stepLimit) {
  int steps = 0;
  int skipped = 0;
  // After a round of the stock in which no card was played, the table only goes through the same
  // rounds again, so whole rounds are counted without being played.
  bool playedThisRound = true;
  // As `playedThisRound` starts out true, the first recycle never skips; only a full round from
  // one recycle to the next can show that play is stuck.
  for (; steps < stepLimit && !state.IsGoal(); ++steps) {
    if (PlayToFoundations(model, state)) {
      playedThisRound = true;
      continue;
    }
    if (!state.Stock().empty()) {
      state.Draw();
    } else if (state.Waste().empty()) {
      break;
    } else {
      if (!playedThisRound && skipped == 0) {
        // A recycle that reverses the stock needs two rounds to bring back the same order.
        const int rounds = model.House.recycleReverses ? 2 : 1;
        // At a recycle the waste holds all undealt cards, so a round is a draw for each plus the
        // recycle. With 9 cards, a limit of 100 and 30 steps done, the period is 10 and 69 / 10 *
        // 10 = 60 steps are skipped. The limit becomes 40, and the result is still 40 + 60 = 100.
        const int period = rounds * (static_cast<int>(state.Waste().size()) + 1);
        // This step, the recycle, is always played.
        skipped = (stepLimit - steps - 1) / period * period;
        stepLimit -= skipped;
      }
      playedThisRound = false;
      Recycle(model, state);
    }
  }
  return steps + skipped;
}

}  // namespace tessera::table
