/*
 * Turns saved card records into entities and entities back into records. A card is created either
 * directly in its recorded pile or waiting in the stock, in which case PopulateCardEntity gives it
 * its place later. CaptureCard and RestoreCard form the other pair: one reads a card's state into
 * a record, the other writes such a record over an existing card. FindRecord links the two sides
 * through the unique id, which stays with a card while its index and pile change.
 */
#include "play/cards/card_records.h"

#include <algorithm>

#include <fmt/format.h>

#include "play/cards/card_queries.h"
#include "play/piles/play_area.h"

namespace tessera::CardExtensions {
namespace {

// Marks a missing id, index or pile in a record. It must stay outside the valid indexes, which
// include 0.
constexpr int kNone = -1;

// What a card is and how it shows, as opposed to where it lies.
void SetFace(Entity& entity, const CardSavedata& card) {
  entity.SetWord(card.wordId.value_or(""));
  entity.SetCategory(card.categoryId.value_or(""));
  entity.isInPlay(card.isInPlay);
  entity.isBackSide(card.isBackSide);
  entity.isCategoryCard(card.isCategory);
  entity.isJokerCard(card.isJoker);
  entity.isInvisible(card.isInvisible);
}

// A record's kNone becomes the absence of the component, because queries select on presence and a
// stored -1 would still match. Removal is guarded, as the card may never have had the component.
void SetOrRemove(Entity& entity, int componentId, void (Entity::*set)(int), int value) {
  if (value != kNone) {
    (entity.*set)(value);
  } else if (entity.HasComponent(componentId)) {
    entity.RemoveComponent(componentId);
  }
}

}  // namespace

Entity& CreateCardEntity(Context& context, const CardSavedata& card, bool populateImmediately) {
  Entity& entity = context.CreateEntity(fmt::format("{} {}", card.wordId.value_or(""), card.index));
  // Keeps the card marked for the deal if its record says so or if it is not placed now.
  // PopulateCardsLogic selects on this mark and clears it.
  entity.isPopulate(card.isPopulate || !populateImmediately);
  entity.isCleanupOnExitLevel(true);
  // Read before the entity becomes a card, so it does not count itself: the first card gets 0, the
  // next 1. A card populated at once then takes its record's index instead.
  entity.SetIndex(context.Select(Query::Card).entities().size());
  entity.isCard(true);
  entity.SetUniqueId(card.uniqueId);
  SetFace(entity, card);
  if (card.imageId && !card.imageId->empty()) entity.SetImage(*card.imageId);
  entity.isCovered(card.isCovered);
  entity.SetCardIndexInCategory(card.cardIndexInCategory);
  entity.SetSize(PlayAreaExtensions::GetCardSize(context));

  if (populateImmediately) {
    PopulateCardEntity(entity, card);
  } else {
    entity.isInStock(true);
    entity.SetPosition(Vec2(0));
  }
  return entity;
}

// The first matching pile wins, in the order foundation, stock, column, waste. A record with
// foundation 2 that is also flagged as in stock therefore lands on foundation 2.
void PopulateCardEntity(Entity& entity, const CardSavedata& card) {
  entity.SetIndex(card.index);
  if (card.foundationIndex != kNone) {
    entity.isInStock(false);
    entity.SetFoundationIndex(card.foundationIndex);
  } else if (card.isInStock) {
    entity.isInStock(true);
  } else if (card.tableauIndex != kNone) {
    entity.isInStock(false);
    // In a column, only a face-up card can be picked up.
    entity.isDraggable(!card.isBackSide);
    entity.SetTableauIndex(card.tableauIndex);
  } else if (card.isInWaste) {
    entity.isInStock(false);
    entity.isInWaste(true);
  }
  entity.SetPosition(Vec2(0));
}

// Fields without a component are written as kNone or an empty text, which RestoreCard and
// PopulateCardEntity understand. The index in the category is read without such a check, so the
// entity must have it, as cards from CreateCardEntity do.
CardSavedata CaptureCard(const Entity& entity) {
  return {
      .uniqueId = entity.hasUniqueId() ? entity.uniqueId().Value : kNone,
      .wordId = entity.hasWord() ? entity.word().Id : "",
      .imageId = entity.hasImage() ? entity.image().Id : "",
      .categoryId = std::string(CategoryOf(entity)),
      .index = entity.hasIndex() ? entity.index().Value : kNone,
      .isInPlay = entity.isInPlay(),
      .isBackSide = entity.isBackSide(),
      .isInWaste = entity.isInWaste(),
      .isInStock = entity.isInStock(),
      .isJoker = entity.isJokerCard(),
      .isCategory = entity.isCategoryCard(),
      .foundationIndex = entity.hasFoundationIndex() ? entity.foundationIndex().Value : kNone,
      .tableauIndex = entity.hasTableauIndex() ? entity.tableauIndex().Index : kNone,
      .lastTableauIndex = entity.hasLastTableauIndex() ? entity.lastTableauIndex().Index : kNone,
      .isInvisible = entity.isInvisible(),
      .isPopulate = entity.isPopulate(),
      .isCovered = entity.isCovered(),
      .cardIndexInCategory = entity.cardIndexInCategory().Value,
  };
}

// Unlike PopulateCardEntity, this writes both values of every pile flag and removes pile indexes
// the record lacks, so a card that has moved since does not end up in two piles. Image, cover,
// draggability and position are left as they are.
void RestoreCard(Entity& entity, const CardSavedata& card) {
  SetFace(entity, card);
  entity.SetIndex(card.index);
  entity.isInStock(card.isInStock);
  entity.isInWaste(card.isInWaste);
  SetOrRemove(entity, ComponentIds::FoundationIndex, &Entity::SetFoundationIndex,
              card.foundationIndex);
  SetOrRemove(entity, ComponentIds::TableauIndex, &Entity::SetTableauIndex, card.tableauIndex);
  SetOrRemove(entity, ComponentIds::LastTableauIndex, &Entity::SetLastTableauIndex,
              card.lastTableauIndex);
}

// The pointer leads into the caller's storage and is good only until that storage is resized or
// freed. If an id occurs twice, the first record is returned.
CardSavedata* FindRecord(std::span<CardSavedata> cards, int uniqueId) {
  const auto found = std::ranges::find(cards, uniqueId, &CardSavedata::uniqueId);
  return found == cards.end() ? nullptr : &*found;
}

}  // namespace tessera::CardExtensions
