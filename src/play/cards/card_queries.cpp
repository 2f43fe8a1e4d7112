/*
 * Answers questions about the cards and piles by selecting entities, filtering them on a component
 * value and sorting the result by index. The pile functions build on the small helpers at the top,
 * and the questions about one card first find its column and then read that column's list. Nothing
 * is cached and no entity is changed here, so an answer reflects the components at the moment of
 * the call and has to be asked for again after a move.
 */
#include "play/cards/card_queries.h"

#include <algorithm>
#include <ranges>

namespace tessera::CardExtensions {
namespace {

// Collects matches into a list of its own, so a caller can change components that the query
// depends on without disturbing its walk.
Entities Where(Context& context, const Query& query, auto condition) {
  Entities found;
  for (Entity* entity : context.Select(query).entities()) {
    if (condition(*entity)) found.push_back(entity);
  }
  return found;
}

Entities OfCategory(Context& context, const Query& query, std::string_view id) {
  return Where(context, query, [id](const Entity& card) { return CategoryOf(card) == id; });
}

Entities Sorted(Context& context, const Query& query) {
  return SortedByIndex(context.Select(query).GetEntities());
}

// Expects a pile already sorted by index, as it reads only the last element. The caller picks the
// value for an empty pile: 0 for stock and waste, -1 for columns and foundations.
int LastIndexOr(int whenEmpty, const Entities& pile) {
  return pile.empty() ? whenEmpty : pile.back()->index().Value;
}

// The cards of the card's own column; none outside the tableau.
Entities ColumnOf(Context& context, const Entity& card) {
  const Entity* column = GetTableauByCard(context, card);
  return column ? GetTableauCardsSortedByIndex(context, *column) : Entities();
}

}  // namespace

Entities SortedByIndex(std::span<Entity* const> entities) {
  Entities sorted(entities.begin(), entities.end());
  std::ranges::stable_sort(sorted, {}, [](const Entity* entity) { return entity->index().Value; });
  return sorted;
}

bool IsLiveCard(const Entity& entity) { return entity.isCard() && !entity.isDestroyed(); }

// The result borrows the id's text; copy it, as CaptureCard does, to keep it beyond a change of
// the card.
std::string_view CategoryOf(const Entity& card) {
  return card.hasCategory() ? card.category().Id : std::string_view();
}

Rect BoundsOf(const Entity& entity) {
  return Rect::Around(entity.position().Value, entity.size().Value);
}

Entity* GetStock(Context& context) { return context.Select(Query::Stock).GetSingleEntity(); }

Entities GetTableaus(Context& context) {
  return Sorted(context, Query::AllOf(Query::Tableau, Query::Index));
}

Entities GetFoundations(Context& context) {
  return Sorted(context, Query::AllOf(Query::Foundation, Query::Index));
}

Entities GetStockCards(Context& context) {
  return Sorted(context, Query::AllOf(Query::Card, Query::InStock, Query::Index));
}

Entities GetWasteCards(Context& context) {
  return Sorted(context,
                Query::AllOf(Query::Card, Query::InWaste, Query::Index).NoneOf(Query::Drag));
}

// An empty stock and a stock holding a single card at index 0 both give 0, so this cannot tell
// whether the stock is empty.
int GetStockCardLastIndex(Context& context) { return LastIndexOr(0, GetStockCards(context)); }

// Counts a dragged card too, unlike GetWasteCards. With waste cards 0 to 3 and card 3 being
// dragged, that list ends at 2 while this still returns 3.
int GetWasteCardLastIndex(Context& context) {
  return LastIndexOr(0, Sorted(context, Query::AllOf(Query::Card, Query::InWaste, Query::Index)));
}

Entities GetTableauCardsSortedByIndex(Context& context, const Entity& tableauEntity) {
  const auto lying =
      Query::AllOf(Query::Card, Query::TableauIndex, Query::Index).NoneOf(Query::Drag);
  // A card names its column by the column's index, not by a pointer, so the two values are
  // compared.
  return SortedByIndex(Where(context, lying, [&](const Entity& card) {
    return card.tableauIndex().Index == tableauEntity.index().Value;
  }));
}

int GetTableauCardLastIndex(Context& context, const Entity& tableauEntity) {
  return LastIndexOr(-1, GetTableauCardsSortedByIndex(context, tableauEntity));
}

Entity* GetTableauByCard(Context& context, const Entity& cardEntity) {
  if (!cardEntity.hasTableauIndex()) return nullptr;
  for (Entity* column : context.Select(Query::AllOf(Query::Tableau, Query::Index)).entities()) {
    if (column->index().Value == cardEntity.tableauIndex().Index) return column;
  }
  return nullptr;
}

// A card outside the tableau gets an empty column, whose top is null, so the answer is false. A
// dragged card is missing from its own column and gives false as well.
bool IsCardLastInTableau(Context& context, const Entity& cardEntity) {
  return TopOf(ColumnOf(context, cardEntity)) == &cardEntity;
}

// Looks for the index exactly one higher, not for the next card in the list, so a gap in the
// indexes counts as no joker.
bool IsJokerNextCardInTableau(Context& context, const Entity& cardEntity) {
  return std::ranges::any_of(ColumnOf(context, cardEntity), [&](const Entity* card) {
    return card->isJokerCard() && card->index().Value == cardEntity.index().Value + 1;
  });
}

Entities GetCardsWithSameCategoryBelowInTableau(Context& context, const Entity& cardEntity) {
  Entities faceUp = ColumnOf(context, cardEntity);
  std::erase_if(faceUp, [](const Entity* card) { return card->isBackSide(); });

  Entities run;
  // Walks from the top of the column towards its bottom, starting at the given card, which comes
  // first in the result. With a joker at 1 and plain face-up cards at 2, 3 and 4, asking from 3
  // gives 3, 2 and stops at the joker. A card that is face down, dragged or itself a joker gives
  // an empty list.
  for (auto card = std::find(faceUp.rbegin(), faceUp.rend(), &cardEntity);
       card != faceUp.rend() && !(*card)->isJokerCard(); ++card) {
    // A category card is skipped without ending the walk.
    if (!(*card)->isCategoryCard()) run.push_back(*card);
  }
  return run;
}

Entities GetCardsDroppedToFoundation(Context& context, const Entity& foundationEntity) {
  return Where(context, Query::AllOf(Query::FoundationIndex, Query::InPlay),
               [&](const Entity& card) {
                 return card.foundationIndex().Value == foundationEntity.index().Value;
               });
}

int GetFoundationCardsLastIndex(Context& context, const Entity& foundationEntity) {
  // The slot's cards are filtered but not sorted, so they need sorting before the last one can
  // stand for the highest index.
  return LastIndexOr(-1, SortedByIndex(GetCardsDroppedToFoundation(context, foundationEntity)));
}

Entity* GetCategoryCardInFoundation(Context& context, const Entity& foundationEntity) {
  for (Entity* card : GetCardsDroppedToFoundation(context, foundationEntity)) {
    if (card->isCategoryCard()) return card;
  }
  return nullptr;
}

Entities GetCollectedCardsOfCategory(Context& context, std::string_view categoryId) {
  const auto collected = Query::FoundationIndex.NoneOf(Query::CategoryCard, Query::JokerCard);
  return SortedByIndex(OfCategory(context, collected, categoryId));
}

Entities GetAllCardsOfCategoryIncludingCategoryCard(Context& context, std::string_view categoryId) {
  return SortedByIndex(
      OfCategory(context, Query::FoundationIndex.NoneOf(Query::JokerCard), categoryId));
}

// Counts the category's cards wherever they lie, so the number does not change as they are moved
// between piles.
int GetRequiredCardsCountWithCategoryId(Context& context, std::string_view id) {
  return std::ssize(
      OfCategory(context, Query::Card.NoneOf(Query::CategoryCard, Query::JokerCard), id));
}

// Cards that have left play still have their foundation index and still count, so a collected
// category stays collected. An id that no card carries compares 0 with 0 and is also true.
bool IsCategoryCollected(Context& context, std::string_view categoryId) {
  return std::ssize(GetCollectedCardsOfCategory(context, categoryId)) ==
         GetRequiredCardsCountWithCategoryId(context, categoryId);
}

int GetCompletedCategoriesCount(Context& context) {
  return context.Select(Query::CategoryCard.NoneOf(Query::InPlay)).entities().size();
}

// Also true when there are no category cards at all.
bool AreAllCategoriesComplete(Context& context) {
  return context.Select(Query::AllOf(Query::CategoryCard, Query::InPlay)).entities().empty();
}

}  // namespace tessera::CardExtensions
