/*
 * Holds reactive logics that lay out or hide cards as they change piles or stop moving. Some pass
 * the work on to the shared pile layout, while the others only set the invisible flag and leave
 * positions alone. Those for the stock and the waste go through the whole pile each time, so cards
 * that come near the top show again.
 */
#include "play/piles/optional_layout.h"

#include <algorithm>

#include "play/cards/card_queries.h"
#include "play/piles/pile_layout.h"
#include "play/piles/sort_out.h"

namespace tessera {
namespace {

using namespace CardExtensions;

constexpr int kVisibleStockCards = 5;
// One more than the waste has places, so with four or more cards the two oldest visible ones share
// a place.
constexpr int kVisibleWasteCards = 4;

void ShowOnlyTop(const Entities& pile, int visible) {
  // With 7 cards and 5 visible, cards 0 and 1 are hidden. The sizes are signed, so 3 cards give 3
  // - 5 = -2 and nothing is hidden.
  for (int i = 0; i < std::ssize(pile); ++i) pile[i]->isInvisible(i < std::ssize(pile) - visible);
}

class StockInvisibilityLogic final : public ReactiveLogic {
 public:
  explicit StockInvisibilityLogic(Context& context)
      : ReactiveLogic(context, {Query::InStock.SetOrRemoved(), Query::EnterLevel}) {}

 private:
  void Handle(std::span<Entity* const>) override {
    ShowOnlyTop(GetStockCards(_context), kVisibleStockCards);
  }
};

class WasteInvisibilityLogic final : public WasteWatchingLogic {
 public:
  using WasteWatchingLogic::WasteWatchingLogic;

 private:
  void Handle(std::span<Entity* const>) override {
    ShowOnlyTop(GetWasteCards(_context), kVisibleWasteCards);
  }
};

class FoundationInvisibilityLogic final : public ReactiveLogic {
 public:
  explicit FoundationInvisibilityLogic(Context& context)
      : ReactiveLogic(context, Query::Moving.SetOrRemoved()) {}

 private:
  void Handle(std::span<Entity* const>) override {
    // Dragged cards are left out, so that a card in the player's hand isn't hidden.
    for (Entity* card : _context.Select(Query::FoundationIndex.NoneOf(Query::Drag)).GetEntities()) {
      card->isInvisible(!card->isCategoryCard() && !card->isTopInDeck());
    }
  }
};

}  // namespace

TableauChangedLogic::TableauChangedLogic(Context& context)
    : ReactiveLogic(context, {Query::TableauIndex, Query::LastTableauIndex}) {}

void TableauChangedLogic::Handle(std::span<Entity* const> cards) {
  for (const Entity* column : GetTableaus(_context)) {
    // A card that went from column 2 to column 0 matches both, through its last and its present
    // index, and column 1 is left alone. Each index is read only after the test that the card has
    // one.
    const auto joinedOrLeft = [index = column->index().Value](const Entity* card) {
      return (card->hasTableauIndex() && card->tableauIndex().Index == index) ||
             (card->hasLastTableauIndex() && card->lastTableauIndex().Index == index);
    };
    if (std::ranges::any_of(cards, joinedOrLeft)) UpdateTableau(_context, *column, Motion::Glide);
  }
}

DragWasteCardLogic::DragWasteCardLogic(Context& context)
    : ReactiveLogic(context, Query::InWaste.SetOrRemoved()) {}

void DragWasteCardLogic::Handle(std::span<Entity* const>) {
  UpdateWaste(_context, false, Motion::Glide);
}

InvisibleWhenArrivedInFoundationLogic::InvisibleWhenArrivedInFoundationLogic(Context& context)
    : ReactiveLogic(context, Query::Moving.Removed()) {}

bool InvisibleWhenArrivedInFoundationLogic::Accept(const Entity& card) {
  // Moving is tested again, since a card may have set off anew after the removal that is being
  // handled.
  return card.isInvisibleWhenArrived() && card.hasFoundationIndex() && !card.isMoving();
}

void InvisibleWhenArrivedInFoundationLogic::Handle(std::span<Entity* const> cards) {
  for (Entity* card : cards) card->isInvisible(true);
}

InvisibilityFeature::InvisibilityFeature(Context& context) {
  Add<StockInvisibilityLogic>(context);
  Add<WasteInvisibilityLogic>(context);
  Add<FoundationInvisibilityLogic>(context);
}

}  // namespace tessera
