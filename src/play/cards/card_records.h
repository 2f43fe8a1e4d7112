// Between a card's saved record and its entity, in both directions.
#pragma once

#include <span>

#include "app/savedata/level_savedata.h"
#include "ecs/context.h"

namespace tessera::CardExtensions {

// Without `populateImmediately`, the card waits on top of the stock to be dealt.
Entity& CreateCardEntity(Context& context, const CardSavedata& card, bool populateImmediately);

// Gives a new or waiting card the record's pile and order. The pile's layout then positions it.
void PopulateCardEntity(Entity& entity, const CardSavedata& card);

CardSavedata CaptureCard(const Entity& entity);

// Takes a card back to a captured state. What the layout derives is left to the layout.
void RestoreCard(Entity& entity, const CardSavedata& card);

// Null when no record has the id.
CardSavedata* FindRecord(std::span<CardSavedata> cards, int uniqueId);

}  // namespace tessera::CardExtensions
