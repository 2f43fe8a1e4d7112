// Questions about the cards and piles on the table. Lists are copies, so cards may be changed while
// one is walked. A pile's list runs from its bottom card to its top card.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ecs/context.h"

namespace tessera {

using Entities = std::vector<Entity*>;

namespace CardExtensions {

// Equal indexes keep their order.
Entities SortedByIndex(std::span<Entity* const> entities);
// Null for an empty pile.
inline Entity* TopOf(const Entities& pile) { return pile.empty() ? nullptr : pile.back(); }

// False for an entity that is no card, or that goes with its level in this frame.
bool IsLiveCard(const Entity& entity);
// Empty for an entity without a category.
std::string_view CategoryOf(const Entity& card);
// The rectangle that touches and drops are tested against.
Rect BoundsOf(const Entity& entity);

// Null outside a level.
Entity* GetStock(Context& context);
// From left to right.
Entities GetTableaus(Context& context);
Entities GetFoundations(Context& context);

Entities GetStockCards(Context& context);
// Without a card that is being dragged.
Entities GetWasteCards(Context& context);
// 0 for an empty pile.
int GetStockCardLastIndex(Context& context);
int GetWasteCardLastIndex(Context& context);

// Cards that are being dragged are not part of their column.
Entities GetTableauCardsSortedByIndex(Context& context, const Entity& tableauEntity);
// -1 for an empty column.
int GetTableauCardLastIndex(Context& context, const Entity& tableauEntity);
// Null for a card outside the tableau.
Entity* GetTableauByCard(Context& context, const Entity& cardEntity);
bool IsCardLastInTableau(Context& context, const Entity& cardEntity);
bool IsJokerNextCardInTableau(Context& context, const Entity& cardEntity);
// The face-up cards from this one downward, as far as a joker and without category cards. The rules
// only let one category lie together, so categories are not compared.
Entities GetCardsWithSameCategoryBelowInTableau(Context& context, const Entity& cardEntity);

// The cards in play on a slot, in order of arrival.
Entities GetCardsDroppedToFoundation(Context& context, const Entity& foundationEntity);
// -1 for an empty slot.
int GetFoundationCardsLastIndex(Context& context, const Entity& foundationEntity);
// Null for an empty slot.
Entity* GetCategoryCardInFoundation(Context& context, const Entity& foundationEntity);

// A category's cards on the foundations, in play or not: without and with its category card.
Entities GetCollectedCardsOfCategory(Context& context, std::string_view categoryId);
Entities GetAllCardsOfCategoryIncludingCategoryCard(Context& context, std::string_view categoryId);
// The number of cards, besides the category card, that complete the category.
int GetRequiredCardsCountWithCategoryId(Context& context, std::string_view id);
bool IsCategoryCollected(Context& context, std::string_view categoryId);

// A category is complete once its category card has left play.
int GetCompletedCategoriesCount(Context& context);
bool AreAllCategoriesComplete(Context& context);

}  // namespace CardExtensions

}  // namespace tessera
