/*
 * Builds reward entities from config and finds the template that shows a given one. A flag tells
 * the kind of a reward, with a type and an amount beside it where they apply: the makers set
 * these, and the lookup chooses its list of views by them. The three creators share one signature,
 * so that `SetRewards` can run them in a loop and gather their entities as the item's children.
 */
#include "meta/rewards/reward_extensions.h"

#include <algorithm>

namespace tessera::RewardExtensions {
namespace {

template <class Views>
std::optional<std::string> FirstPrefab(const Views& views) {
  return views.empty() ? std::nullopt : std::optional(views.front().Prefab);
}

template <class View, class Kind>
std::optional<std::string> PrefabOfKind(const std::vector<View>& views, Kind View::*field,
                                        Kind kind) {
  // Compares the member that the caller points to, so one search serves boosters, currencies and
  // skins. If a kind is listed twice, the first entry wins.
  const auto view = std::ranges::find(views, kind, field);
  return view == views.end() ? std::nullopt : std::optional(view->Prefab);
}

}  // namespace

void MakeCurrencyReward(Entity& entity, CurrencyType type, double amount) {
  entity.isCurrencyReward(true);
  // `SetCoinPrice` writes this component too, so an entity that is both priced and a currency
  // reward has one type for both uses.
  entity.SetCurrencyType(type);
  entity.SetRewardAmount(amount);
}

void MakeBoosterReward(Entity& entity, BoosterType type, double amount) {
  entity.isBoosterReward(true);
  entity.SetBoosterType(type);
  entity.SetRewardAmount(amount);
}

void SetRewards(Context& context, Entity& item, const RewardsConfig& config) {
  if (item.hasRewards()) {
    for (const EntityRef& old : item.rewards().Value) {
      // The reference gives null for a child that is already gone.
      if (Entity* child = old.entity()) child->isDestroyed(true);
    }
  }

  std::vector<EntityRef> children;
  // This list fixes the order of the children. A config with 30 days without ads, one currency and
  // two boosters gives four: no ads, the currency, then the boosters.
  for (const auto create :
       {CreateNoAdsRewardEntities, CreateCurrencyRewardEntities, CreateBoosterRewardEntities}) {
    std::ranges::copy(create(context, config), std::back_inserter(children));
  }
  item.SetRewards(std::move(children));
}

std::vector<EntityRef> CreateNoAdsRewardEntities(Context& context, const RewardsConfig& config) {
  // The number of days decides only whether there is a reward; it is not stored on the entity.
  if (!config.NoAdsReward || config.NoAdsReward->Days <= 0) return {};
  Entity& reward = context.CreateEntity("No ads reward");
  reward.isNoAdsReward(true);
  return {&reward};
}

std::vector<EntityRef> CreateCurrencyRewardEntities(Context& context, const RewardsConfig& config) {
  std::vector<EntityRef> rewards;
  for (const CurrencyRewardConfig& currency : config.CurrencyRewards) {
    Entity& reward = context.CreateEntity("Currency reward");
    MakeCurrencyReward(reward, currency.Type, currency.Amount);
    rewards.emplace_back(&reward);
  }
  return rewards;
}

std::vector<EntityRef> CreateBoosterRewardEntities(Context& context, const RewardsConfig& config) {
  std::vector<EntityRef> rewards;
  for (const BoosterRewardConfig& booster : config.BoosterRewards) {
    Entity& reward = context.CreateEntity("Booster reward");
    MakeBoosterReward(reward, booster.BoosterType, booster.Amount);
    rewards.emplace_back(&reward);
  }
  return rewards;
}

Entity& CreateRewardEntity(Context& context, const RewardConfig& /*config*/,
                           std::string_view name) {
  return context.CreateEntity(name);
}

std::optional<std::string> FindRewardPrefab(Context& context, const Entity& reward) {
  const IRewardViewsConfig& views = OrEmpty(context.rewardViewsConfig().Value);
  if (reward.isBoosterReward() && reward.hasBoosterType()) {
    return PrefabOfKind(views.BoosterRewardViews, &BoosterRewardViewData::BoosterType,
                        reward.boosterType().Value);
  }
  // The flag is needed as well as the type, since a booster pack sold for coins has a
  // `CurrencyType` but is no currency reward. A branch that matches also ends the search, even if
  // no view is configured for the type.
  if (reward.isCurrencyReward() && reward.hasCurrencyType()) {
    return PrefabOfKind(views.CurrencyRewardViews, &CurrencyRewardViewData::CurrencyType,
                        reward.currencyType().Value);
  }
  if (reward.isNoAdsReward()) return FirstPrefab(views.NoAdsRewardViews);
  if (reward.isSkinReward() && reward.hasSkinType()) {
    return PrefabOfKind(views.SkinRewardViews, &SkinRewardViewData::SkinType,
                        reward.skinType().Value);
  }
  if (reward.isExtraMovesReward()) return FirstPrefab(views.ExtraMovesRewardViews);
  return std::nullopt;
}

}  // namespace tessera::RewardExtensions
