/*
 * Plays a ring-shaped stock on an ordinary `table::State`. The constructor lays out the ring and
 * puts its first card on the waste; from then on each flip or stock play moves the pointer, so the
 * waste is empty only when the ring is. The helpers list moves from the waste's top and from the
 * columns, and `ApplyMove` hands the plays to the ordinary table rules.
 */
#include "levels/alternatives/solvers/ring_table.h"

#include <stdexcept>

namespace tessera::ring {
namespace {

constexpr int kCompletedCategoryScore = 100'000;
constexpr int kClearedCardScore = 1'000;
// Smaller than either foundation weight that the solvers pass, 50 or 100, so it decides only
// between states that are otherwise equal.
constexpr int kCategoryCardUnderPointerScore = 25;

// The columns and the length are narrowed to bytes and must lie in 0 to 255, while the stock
// position stays an int.
Move Make(MoveType type, int srcCol, int dstCol, int len, int stockPos) {
  return {type, static_cast<std::uint8_t>(srcCol), static_cast<std::uint8_t>(dstCol),
          static_cast<std::uint8_t>(len), stockPos};
}

// Refilling an empty stock before the draw is what closes the ring. The second test covers a ring
// with no cards left, where there is nothing to draw.
void AdvancePointer(table::State& state) {
  if (state.Stock().empty()) state.Recycle();
  if (!state.Stock().empty()) state.Draw();
}

}  // namespace

Move Move::StockToTableau(int stockPos, int dstCol) {
  return Make(MoveType::StockToTableau, 0, dstCol, 1, stockPos);
}

Move Move::StockToFoundation(int stockPos, int slot) {
  return Make(MoveType::StockToFoundation, 0, slot, 1, stockPos);
}

Move Move::TableauToTableau(int srcCol, int dstCol, int len) {
  return Make(MoveType::TableauToTableau, srcCol, dstCol, len, kNone);
}

Move Move::TableauToFoundation(int srcCol, int slot, int len) {
  return Make(MoveType::TableauToFoundation, srcCol, slot, len, kNone);
}

Table::Table(const LayoutResult& layout, std::span<const int> categoryWordCounts)
    : _model(layout, categoryWordCounts), _start(State::CreateStart(_model, layout)) {
  // Moves name a stock card by its place in the layout, which stays the same however the ring
  // turns. Ids must be valid indexes below `kMaxCards`.
  for (int pos = 0; pos < std::ssize(layout.Stock); ++pos) _stockPosOf[layout.Stock[pos]] = pos;
  // The reversal lets the stock's bottom card come up first, and the advance puts it under the
  // pointer; without that, no stock play would be offered at the start.
  _start.ReverseStock();
  AdvancePointer(_start);
}

bool Table::ApplyMove(State& state, Move move) const {
  const auto play = [&](table::MoveType type) {
    return table::ApplyMove(_model, state, table::Move(type, move.SrcCol, move.DstCol, move.Len));
  };
  // The position ties a move to one card, so a move made for another pointer position is refused.
  // The pointer advances only after a successful play, which keeps a refused move from changing
  // the state.
  const auto playFromStock = [&](table::MoveType type) {
    const bool played =
        !state.Waste().empty() && _stockPosOf[state.Waste().back()] == move.StockPos && play(type);
    if (played) AdvancePointer(state);
    return played;
  };
  switch (move.Type) {
    // Fails only on an empty ring. With a single card the pointer returns to it and the move still
    // counts, which is why `CanFlip` asks for more than one.
    case MoveType::FlipStock: AdvancePointer(state); return !state.Waste().empty();
    case MoveType::StockToTableau: return playFromStock(table::MoveType::WasteToTableau);
    case MoveType::StockToFoundation: return playFromStock(table::MoveType::WasteToFoundation);
    case MoveType::TableauToTableau: return play(table::MoveType::TableauToTableau);
    case MoveType::TableauToFoundation: return play(table::MoveType::TableauToFoundation);
  }
  throw std::out_of_range("Unknown move type.");
}

void Table::AddStockMoves(const State& state, std::vector<Move>& moves) const {
  if (state.Waste().empty()) return;
  const int card = state.Waste().back();
  // There are as many foundation slots as columns, so one count bounds both loops.
  for (int slot = 0; slot < _model.TableauCols; ++slot) {
    if (table::CanPlaceToFoundation(_model, state, slot, card)) {
      moves.push_back(Move::StockToFoundation(_stockPosOf[card], slot));
    }
  }
  for (int column = 0; column < _model.TableauCols; ++column) {
    if (table::CanPlaceOnTableau(_model, state, column, card)) {
      moves.push_back(Move::StockToTableau(_stockPosOf[card], column));
    }
  }
}

// Only the top card is tested. The length is passed on as it is, so the caller must keep it within
// the column's run.
void Table::AddMovesToFoundation(const State& state, int column, int length,
                                 std::vector<Move>& moves) const {
  for (int slot = 0; slot < _model.TableauCols; ++slot) {
    if (table::CanPlaceToFoundation(_model, state, slot, state.Column(column).back())) {
      moves.push_back(Move::TableauToFoundation(column, slot, length));
    }
  }
}

// With 1 completed category, 12 cleared cards, 3 foundation cards at weight 50 and a category card
// under the pointer, the sum is 100,000 + 12,000 + 150 + 25 = 112,175.
int Table::Progress(const State& state, int foundationCardWeight) const {
  const bool offersCategory = !state.Waste().empty() && _model.CardIsCategory[state.Waste().back()];
  return kCompletedCategoryScore * state.CompletedCategories() +
         kClearedCardScore * ClearedCards(state) +
         foundationCardWeight * state.FoundationCardCount() +
         (offersCategory ? kCategoryCardUnderPointerScore : 0);
}

}  // namespace tessera::ring
