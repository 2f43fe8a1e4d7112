// Each booster is one entity for the life of the game, whose `AmountOwned` counts its units.
#pragma once

#include "app/economy/item_types.h"
#include "ecs/context.h"

namespace tessera::BoosterExtensions {

// Logs an error and gives null for a type without a booster.
Entity* GetBoosterEntityByBoosterType(Context& context, BoosterType type);

// Spends a unit, if one is owned, and applies the booster to the table.
void UseBooster(Context& context, Entity& booster);

void AddBoosterFromReward(Context& context, const Entity& reward);

bool IsJokerBoosterUnlocked(Context& context, const Entity& jokerBooster);

}  // namespace tessera::BoosterExtensions
