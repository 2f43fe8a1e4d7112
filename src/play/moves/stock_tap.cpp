/*
 * Answers a tap on the stock while a move is left, by moving cards between stock and waste. It
 * changes only the cards' indices and flags, not their positions.
 */
#include "play/moves/stock_tap.h"

#include "play/cards/card_queries.h"
#include "play/moves/remaining_moves.h"

namespace tessera {

using namespace CardExtensions;

bool ClickOnStockLogic::Accept(const Entity& pile) {
  return pile.isClick() && pile.isStock() && CanMove(_context);
}

void ClickOnStockLogic::Handle(std::span<Entity* const>) {
  if (Entity* top = TopOf(GetStockCards(_context))) {
    // A frozen top card makes the tap do nothing. The waste stays where it is, since the stock
    // isn't empty.
    if (!top->isFrozen()) TurnOntoWaste(*top);
    return;
  }
  // From the top down, so that the stock deals in its first order again.
  const Entities waste = GetWasteCards(_context);
  for (auto card = waste.rbegin(); card != waste.rend(); ++card) ReturnToStock(**card);
}

void ClickOnStockLogic::TurnOntoWaste(Entity& card) {
  // Taken before the card joins the waste, so that its old stock index doesn't count.
  card.SetIndex(GetWasteCardLastIndex(_context) + 1);
  card.isInWaste(true);
  card.isInStock(false);
  card.isBackSide(false);
}

void ClickOnStockLogic::ReturnToStock(Entity& card) {
  card.SetIndex(GetStockCardLastIndex(_context) + 1);
  card.isInWaste(false);
  card.isInStock(true);
  card.isDraggable(false);
  card.isBackSide(true);
}

}  // namespace tessera
