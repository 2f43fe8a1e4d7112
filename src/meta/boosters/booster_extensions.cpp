/*
 * Carries out what a booster does and changes its count of owned units. UseBooster branches on the
 * entity's booster flag: undo raises a request on the context, hint marks the cards, joker adds a
 * card. Rewards find their booster through GetBoosterEntityByBoosterType and add to the same
 * count.
 */
#include "meta/boosters/booster_extensions.h"

#include "app/util/debug.h"
#include "engine/core/codecs.h"
#include "play/moves/jokers.h"

namespace tessera::BoosterExtensions {
namespace {

// A booster without the component counts as owning 0, so callers can test the number or add to it
// directly.
double OwnedCount(const Entity& booster) {
  return booster.hasAmountOwned() ? booster.amountOwned().Value : 0;
}

void ShowCategories(Context& context) {
  for (Entity* card : context.Select(Query::Card.NoneOf(Query::JokerCard)).GetEntities()) {
    card->isHintShowCategory(true);
  }
}

}  // namespace

Entity* GetBoosterEntityByBoosterType(Context& context, BoosterType type) {
  switch (type) {
    case BoosterType::Undo: return context.undoBoosterEntity();
    case BoosterType::Hint: return context.hintBoosterEntity();
    case BoosterType::Joker: return context.jokerBoosterEntity();
  }
  // The switch has no default, so a type that it doesn't list falls through to this error.
  Debug::Error("[GetBoosterEntityByBoosterType] Booster entity with type: {0} was not found!",
               EnumName(type));
  return nullptr;
}

void UseBooster(Context& context, Entity& booster) {
  // One that was just bought for coins was never owned.
  if (OwnedCount(booster) > 0) booster.SetAmountOwned(OwnedCount(booster) - 1);

  if (booster.isUndoBooster()) {
    context.isUndoRequested(true);
  } else if (booster.isHintBooster()) {
    ShowCategories(context);
  } else if (booster.isJokerBooster()) {
    CardExtensions::AddJokerCard(context);
  }
  Debug::Log("[UseBooster] Using booster: {0}", EnumName(booster.boosterType().Value));
}

void AddBoosterFromReward(Context& context, const Entity& reward) {
  // Rewards of other kinds are passed over without a log entry.
  if (!reward.isBoosterReward() || !reward.hasBoosterType()) return;
  const BoosterType type = reward.boosterType().Value;
  Entity* booster = GetBoosterEntityByBoosterType(context, type);
  if (!booster) return Debug::Error("[Rewards] unknown {0} reward type!", EnumName(type));

  Debug::Log("[Rewards] {0} booster received!", EnumName(type));
  // Units add up: 2 owned and a reward of 3 give 5. A booster reward must carry a RewardAmount.
  booster->SetAmountOwned(OwnedCount(*booster) + reward.rewardAmount().Value);
}

bool IsJokerBoosterUnlocked(Context& /*context*/, const Entity& jokerBooster) {
  return jokerBooster.isUnlockedByLevel();
}

}  // namespace tessera::BoosterExtensions
