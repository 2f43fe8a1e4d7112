// Finds the entities whose `Amount` is the player's balance.
#pragma once

#include "app/economy/item_types.h"
#include "app/text/sprite_in_text.h"
#include "ecs/context.h"

namespace tessera::CurrencyExtensions {

// Null for a currency that the game does not use.
inline Entity* GetCurrencyEntity(Context& context, CurrencyType type) {
  return context.GetEntityWithCurrency(type);
}

// 0 for a currency that the game does not use.
inline double GetBalance(Context& context, CurrencyType type) {
  const Entity* currency = GetCurrencyEntity(context, type);
  return currency ? currency->amount().Value : 0;
}

// The tag that stands before a price. Gems have no picture of their own.
inline std::string GetSpriteTextByCurrencyType(CurrencyType type) {
  return type == CurrencyType::Coins || type == CurrencyType::Gems ? SpriteInText::Coin : "";
}

}  // namespace tessera::CurrencyExtensions
