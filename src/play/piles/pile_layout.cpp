#include "play/piles/pile_layout.h"

#include <algorithm>

#include "app/config/layout_config.h"
#include "levels/puzzle_type.h"
#include "play/cards/card_queries.h"

namespace tessera::CardExtensions {
namespace {

// The top of the stock shows as a small staircase.
constexpr int kStockSteps = 5;
constexpr float kStockStepHeight = 0.1f;

// The waste fans out to the left of the stock.
constexpr int kWastePlaces = 3;
constexpr float kWasteDistance = 3.85f;
constexpr float kWasteStep = 0.75f;

void LayOn(const Entity& pile, Entity& card, float rise, Motion motion) {
  if (pile.hasPosition()) MoveTo(card, pile.position().Value + Vec2(0, rise), motion);
}

// How many of the cards before the last `shown` there are.
int HiddenCount(const Entities& cards, int shown) {
  return std::max(0, static_cast<int>(cards.size()) - shown);
}

// The pieces of a run lie exactly on one another and so join into their picture. Face-down cards
// and jokers keep a strip of their own.
bool FansOut(Context& context, const Entity* below, const Entity& card) {
  if (PuzzleTypeExtensions::GetPuzzleType(context) == PuzzleType::Words) return below != nullptr;
  return (below && (below->isBackSide() || below->isJokerCard())) ||
         (card.isJokerCard() && card.index().Value >= 1);
}

}  // namespace

std::vector<Vec2> GetWastePositions(Context& context) {
  const Entity* stock = GetStock(context);
  if (!stock || !stock->hasPosition()) return {};
  std::vector<Vec2> places(kWastePlaces, stock->position().Value);
  for (int i = 0; i < kWastePlaces; ++i) {
    places[i].x -= kWasteDistance + kWasteStep * static_cast<float>(i);
  }
  return places;
}

void UpdateStock(Context& context, const Entity& stock, Motion motion) {
  const Entities cards = GetStockCards(context);
  int step = -HiddenCount(cards, kStockSteps);
  for (Entity* card : cards) {
    LayOn(stock, *card, kStockStepHeight * static_cast<float>(std::max(0, step++)), motion);
  }
}

void UpdateWaste(Context& context, bool setLastDraggable, Motion motion) {
  const Entities cards = GetWasteCards(context);
  if (cards.empty()) return;

  const std::vector<Vec2> places = GetWastePositions(context);
  int place = -HiddenCount(cards, kWastePlaces);
  for (Entity* card : cards) {
    card->isDraggable(false);
    if (place >= 0) card->isMinimized(true);
    if (!places.empty()) MoveTo(*card, places[std::max(0, place)], motion);
    ++place;
  }
  cards.back()->isMinimized(false);
  cards.back()->isDraggable(setLastDraggable);
}

void UpdateTableau(Context& context, const Entity& column, Motion motion) {
  const Entities cards = GetTableauCardsSortedByIndex(context, column);
  if (cards.empty()) return;

  const float step = OrEmpty(context.layoutConfig().Value).TableauLayout.OffsetInDeck;
  float offset = 0;
  const Entity* below = nullptr;
  for (Entity* card : cards) {
    card->isDraggable(!card->isBackSide());
    // Also cleared on the top card, so that setting it again has its group counted anew.
    card->isTopInDeck(false);
    card->isMinimized(true);
    if (FansOut(context, below, *card)) offset += step;
    LayOn(column, *card, offset, motion);
    below = card;
  }
  cards.back()->isMinimized(false);
  cards.back()->isDraggable(true);
  cards.back()->isTopInDeck(true);
}

void UpdateFoundation(Context& context, const Entity& slot, Motion motion) {
  for (Entity* card : SortedByIndex(GetCardsDroppedToFoundation(context, slot))) {
    LayOn(slot, *card, 0, motion);
  }
}

void UpdateTopOfFoundation(Context& context, const Entity& slot) {
  const Entities cards = SortedByIndex(GetCardsDroppedToFoundation(context, slot));
  for (Entity* card : cards) card->isTopInDeck(false);
  if (Entity* top = TopOf(cards)) top->isTopInDeck(true);
}

}  // namespace tessera::CardExtensions
