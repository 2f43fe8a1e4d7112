/*
 * Links a booster's entity to the save and to the ways of using it. CreateBooster loads the count,
 * UseOrObtain only raises a flag for the chosen way, and the logics react: Use applies the
 * booster, a change of AmountOwned writes the count back, and a purchase leads straight to Use.
 */
#include "meta/boosters/booster_logics.h"

#include "app/savedata/savedata.h"
#include "app/util/debug.h"
#include "meta/boosters/booster_extensions.h"
#include "meta/rewards/reward_extensions.h"

namespace tessera {
namespace {

constexpr double kUnitsPerAd = 1;

// Returns a reference, so that one mapping serves both loading and saving. A type other than Undo
// or Hint gets the joker's count.
std::int64_t& SavedCount(Context& context, BoosterType type) {
  BoostersSavedata& saved = context.gameSavedata().Value->boosters;
  if (type == BoosterType::Undo) return saved.undo.count;
  return type == BoosterType::Hint ? saved.hint.count : saved.joker.count;
}

}  // namespace

Entity& CreateBooster(Context& context, std::string_view name, BoosterType type,
                      std::string_view adPlacement) {
  Entity& booster = context.CreateEntity(name);
  RewardExtensions::MakeBoosterReward(booster, type, kUnitsPerAd);
  booster.SetAmountOwned(static_cast<double>(SavedCount(context, type)));
  booster.SetAdPlacement(std::string(adPlacement));
  return booster;
}

void UseOrObtain(Entity& booster, std::string_view caller) {
  if (booster.amountOwned().Value > 0) {
    booster.isUse(true);
  } else if (booster.hasPrice() && booster.isAffordable()) {
    booster.isTryBuy(true);
  } else {
    if (booster.hasAdPlacement()) booster.isRequestReward(true);
    Debug::Log("[{}] Request reward", caller);
  }
}

// Rewards and packs have a `BoosterType` too, but own nothing.
bool BoosterLogic::Accept(const Entity& entity) {
  return entity.hasBoosterType() && entity.boosterType().Value == _type && entity.hasAmountOwned();
}

void BoosterUseLogic::HandleBooster(Entity& booster) {
  BoosterExtensions::UseBooster(_context, booster);
}

void BoosterSavedataLogic::HandleBooster(Entity& booster) {
  // The count is a double on the entity but whole in the save; the cast drops a fraction, so 2.7
  // would be saved as 2.
  SavedCount(_context, booster.boosterType().Value) =
      static_cast<std::int64_t>(booster.amountOwned().Value);
}

void BoosterBoughtLogic::Deliver(Entity& booster) {
  Debug::Log("[{0}BoughtLogic] Use bought booster {0}", booster.name());
  // The bought unit is not added to AmountOwned: with 0 owned, UseBooster takes nothing off and
  // the count stays 0.
  booster.isUse(true);
}

}  // namespace tessera
