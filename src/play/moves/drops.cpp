/*
 * Settles where released cards go: onto a column, into a foundation slot, or back to where they
 * were picked up. Both drop logics find their target by the first card of the run in index order
 * and then move the whole run. `LeavePile` marks moved cards with `MoveSuccessful`, and
 * `WrongMoveLogic` sends back the cards that lack this mark, so it relies on the drops having been
 * handled before it.
 */
#include "play/moves/drops.h"

#include <algorithm>
#include <optional>

#include <fmt/ranges.h>

#include "app/util/debug.h"
#include "play/moves/drop_targets.h"
#include "play/moves/remaining_moves.h"
#include "play/moves/snackbar_message.h"

namespace tessera {

using namespace CardExtensions;

namespace {

// Must run before the caller changes the tableau index, because it keeps the old one in
// `LastTableauIndex`.
void LeavePile(Entity& card) {
  if (card.hasTableauIndex()) card.SetLastTableauIndex(card.tableauIndex().Index);
  card.isInStock(false);
  card.isInWaste(false);
  card.isMoveSuccessful(true);
}

// Lists each category once, in order of appearance, and skips cards without one.
std::vector<std::string_view> CategoriesOf(std::span<Entity* const> cards) {
  std::vector<std::string_view> ids;
  for (const Entity* card : cards) {
    const std::string_view id = CategoryOf(*card);
    if (!id.empty() && std::ranges::count(ids, id) == 0) ids.push_back(id);
  }
  return ids;
}

// `opener` is the category card on the slot, if any. The cards are of one category, and `first` is
// its category card if that is among them.
std::optional<SnackbarMessage> WhySlotRefuses(const Entity* opener, const Entity& first) {
  if (!opener) {
    if (!first.isCategoryCard()) return SnackbarMessage::RegularCardToFoundation;
  } else if (first.isCategoryCard()) {
    return SnackbarMessage::CategoryCardToEmptyFoundation;
  } else if (CategoryOf(first) != CategoryOf(*opener)) {
    return SnackbarMessage::DifferentCategories;
  }
  return std::nullopt;
}

}  // namespace

bool DropLogic::Accept(const Entity& card) {
  return IsLiveCard(card) && !card.isDrag() && CanMove(_context);
}

void DropCardOnTableauLogic::Handle(std::span<Entity* const> cards) {
  const Entities run = SortedByIndex(cards);
  const auto [column, refusing] = FindIntersectionWithTableau(_context, *run.front());
  if (column) {
    // A frozen column takes nothing and shows no message; the cards stay without `MoveSuccessful`.
    if (!column->isFrozen()) MoveToTableau(*column, run);
  } else if (refusing) {
    _context.SetSnackbarMessage(
        GetLastTableauIntersectionEntity(_context, *refusing).isCategoryCard()
            ? SnackbarMessage::DropOnCategoryCardInTableau
            : SnackbarMessage::DifferentCategories);
  }
}

void DropCardOnTableauLogic::MoveToTableau(const Entity& column, const Entities& run) {
  for (Entity* card : run) {
    // The last index is read anew for each card, after the previous one has joined the column: on
    // top of index 4, three cards get 5, 6 and 7.
    card->SetIndex(GetTableauCardLastIndex(_context, column) + 1);
    LeavePile(*card);
    card->SetTableauIndex(column.index().Value);
  }
}

void DropCardOnFoundationLogic::Handle(std::span<Entity* const> cards) {
  const auto slots =
      FindAllIntersectionWithFoundationsPrioritized(_context, *SortedByIndex(cards).front());
  if (slots.empty()) return;

  if (std::ranges::any_of(cards, [](const Entity* card) { return card->isJokerCard(); })) {
    _context.SetSnackbarMessage(SnackbarMessage::JokerToFoundation);
    return;
  }
  // Cards that have no category at all end here too, as the list is then empty.
  if (const auto ids = CategoriesOf(cards); ids.size() != 1) {
    return Debug::Error("Dropped cards should have the same category id, ids: ({})",
                        fmt::join(ids, ", "));
  }

  Entities moved(cards.begin(), cards.end());
  // The category card comes first because `TryDropTo` judges the run by its front card, and an
  // empty slot can only be opened by a category card.
  std::ranges::stable_partition(moved, [](const Entity* card) { return card->isCategoryCard(); });
  for (const FoundationCardIntersection& slot : slots) {
    if (TryDropTo(*slot.entity, moved)) return;
  }
}

bool DropCardOnFoundationLogic::TryDropTo(const Entity& slot, const Entities& moved) {
  if (slot.isFrozen()) return false;
  const Entity* opener = GetCategoryCardInFoundation(_context, slot);
  if (const auto refusal = WhySlotRefuses(opener, *moved.front())) {
    _context.SetSnackbarMessage(*refusal);
    return false;
  }
  MoveToFoundation(slot, moved);
  return true;
}

void DropCardOnFoundationLogic::MoveToFoundation(const Entity& slot, const Entities& moved) {
  for (Entity* card : moved) {
    card->SetIndex(GetFoundationCardsLastIndex(_context, slot) + 1);
    LeavePile(*card);
    if (card->hasTableauIndex()) card->RemoveTableauIndex();
    card->SetFoundationIndex(slot.index().Value);
    // With this off, a press no longer marks the card with `TryDrag`.
    card->isDraggable(false);
  }
  moved.back()->isMinimized(false);
}

bool WrongMoveLogic::Accept(const Entity& card) {
  // A successful move leaves the mark that exempts a card from being sent back.
  return IsLiveCard(card) && card.hasPositionBeforeDrag() && !card.isMoveSuccessful();
}

void WrongMoveLogic::Handle(std::span<Entity* const> cards) {
  for (Entity* card : cards) {
    card->isWrongMove(true);
    card->SetPosition(card->positionBeforeDrag().WorldPos);
  }
}

}  // namespace tessera
