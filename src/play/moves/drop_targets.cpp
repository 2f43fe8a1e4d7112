/*
 * Measures how far a released card covers the piles and picks those it can land on. For columns
 * the cover is taken against the top card, and the best covered column that accepts the card wins.
 * For slots it is taken against the slot itself, and the result is a ranked list for the caller to
 * try.
 */
#include "play/moves/drop_targets.h"

#include <algorithm>

#include "play/cards/card_queries.h"

namespace tessera::CardExtensions {
namespace {

constexpr float kLeastCover = 0.2f;

bool HasBounds(const Entity& entity) { return entity.hasPosition() && entity.hasSize(); }

// Cards without a category share none, not even with each other.
bool ShareCategory(const Entity& a, const Entity& b) {
  return a.hasCategory() && b.hasCategory() && CategoryOf(a) == CategoryOf(b);
}

}  // namespace

float CalculateCoverArea(const Entity& a, const Entity& b) {
  if (&a == &b || !HasBounds(a) || !HasBounds(b)) return 0;
  return BoundsOf(a).Intersection(BoundsOf(b)).area();
}

float CalculateCoverPercentage(const Entity& dropped, const Entity& target) {
  const float area = CalculateCoverArea(dropped, target);
  // A 100 by 150 card overlapping by 50 by 60 gives 3000 / 15000 = 0.2. Testing the area first
  // also avoids dividing by a zero size.
  return area > 0 ? area / (dropped.size().Value.x * dropped.size().Value.y) : 0;
}

const Entity& GetLastTableauIntersectionEntity(Context& context, const Entity& column) {
  const Entity* top = TopOf(GetTableauCardsSortedByIndex(context, column));
  return top ? *top : column;
}

bool IsDropPossibleInTableau(Context& context, const Entity& from, const Entity& to) {
  if (from.isJokerCard() || to.isJokerCard()) return true;
  // `FindIntersectionWithTableau` passes a column only when it is empty, and an empty one accepts
  // any card.
  if (to.isTableau()) {
    const Entity* top = TopOf(GetTableauCardsSortedByIndex(context, to));
    return !top || ShareCategory(from, *top);
  }
  return to.isCard() && !to.isCategoryCard() && ShareCategory(from, to);
}

TableauIntersection FindIntersectionWithTableau(Context& context, const Entity& card) {
  const Entity* ownColumn = GetTableauByCard(context, card);
  TableauIntersection found;
  float best = kLeastCover;
  for (Entity* column : GetTableaus(context)) {
    if (column == ownColumn) continue;
    const Entity& target = GetLastTableauIntersectionEntity(context, *column);
    const float cover = CalculateCoverPercentage(card, target);
    if (cover <= best) continue;

    // Only accepting columns raise `best`: with 0.5 over a refusing column and 0.3 over an
    // accepting one, the second wins. The refusing one is still noted, so callers look at `column`
    // first.
    found.tryingToDropOnTableauEntity = column;
    if (IsDropPossibleInTableau(context, card, target)) {
      found.column = column;
      best = cover;
    }
  }
  return found;
}

std::vector<FoundationCardIntersection> FindAllIntersectionWithFoundationsPrioritized(
    Context& context, const Entity& card) {
  std::vector<FoundationCardIntersection> reached;
  for (Entity* slot : GetFoundations(context)) {
    const float cover = CalculateCoverPercentage(card, *slot);
    if (cover > kLeastCover) reached.push_back({slot, cover});
  }
  // Equally covered slots keep the order of `GetFoundations`.
  std::ranges::stable_sort(reached, std::greater(), &FoundationCardIntersection::coverPercent);
  return reached;
}

Entity* FindIntersectionWithFoundationOld(Context& context, const Entity& card) {
  if (card.isJokerCard()) return nullptr;
  for (const auto& [slot, cover] : FindAllIntersectionWithFoundationsPrioritized(context, card)) {
    const Entity* opener = GetCategoryCardInFoundation(context, *slot);
    // A category card needs a slot without one; other cards need a slot opened by their own
    // category.
    if (card.isCategoryCard() ? !opener : opener && ShareCategory(card, *opener)) return slot;
  }
  return nullptr;
}

}  // namespace tessera::CardExtensions
