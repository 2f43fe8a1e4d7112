/*
 * Derives two marks from TopInDeck: the group size shown by a column's top card, and whether a
 * card is covered. TopInDeck is only read here, so it must be up to date before these logics run.
 */
#include "play/piles/top_cards.h"

#include "play/cards/card_queries.h"

namespace tessera {
namespace {

using namespace CardExtensions;

void ClearGroupSize(Entity& card) {
  if (card.hasGroupSize()) card.RemoveGroupSize();
}

// A card that is no longer on top loses its size, and the last card of a column has its group
// counted. A card on top elsewhere is left alone here; GroupSizeRemoveLogic clears it when it
// leaves the tableau.
class GroupSizeLogic final : public ReactiveLogic {
 public:
  explicit GroupSizeLogic(Context& context)
      : ReactiveLogic(context, Query::TopInDeck.SetOrRemoved()) {}

 private:
  void Handle(std::span<Entity* const> cards) override {
    for (Entity* card : cards) {
      if (!card->isTopInDeck()) {
        ClearGroupSize(*card);
      } else if (IsCardLastInTableau(_context, *card)) {
        CountGroup(*card);
      }
    }
  }

  void CountGroup(Entity& top) {
    const int size = std::ssize(GetCardsWithSameCategoryBelowInTableau(_context, top));
    // A plain card needs a group of at least two: size 3 is stored as 3, size 1 is cleared. A
    // category or joker card keeps its size even when it is 1.
    if (size > 1 || top.isCategoryCard() || top.isJokerCard()) {
      top.SetGroupSize(size);
    } else {
      ClearGroupSize(top);
    }
  }
};

class GroupSizeRemoveLogic final : public ReactiveLogic {
 public:
  explicit GroupSizeRemoveLogic(Context& context)
      : ReactiveLogic(context, Query::TableauIndex.Removed()) {}

 private:
  // A card that went from one column to another has an index again by now and keeps its size.
  bool Accept(const Entity& card) override { return !card.hasTableauIndex(); }

  void Handle(std::span<Entity* const> cards) override {
    for (Entity* card : cards) ClearGroupSize(*card);
  }
};

class CoverLogic final : public ReactiveLogic {
 public:
  explicit CoverLogic(Context& context)
      : ReactiveLogic(context, Query::TableauIndex.SetOrRemoved()) {}

 private:
  void Handle(std::span<Entity* const>) override {
    // Goes through all cards, since a move also covers or uncovers cards that did not move
    // themselves.
    for (Entity* card : _context.Select(Query::Card).GetEntities()) {
      card->isCovered(!card->isTopInDeck());
    }
  }
};

}  // namespace

GroupSizeFeature::GroupSizeFeature(Context& context) {
  Add<GroupSizeLogic>(context);
  Add<GroupSizeRemoveLogic>(context);
}

CoveredFeature::CoveredFeature(Context& context) { Add<CoverLogic>(context); }

}  // namespace tessera
