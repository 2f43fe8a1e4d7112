// A reward is an entity with a reward flag and, where it has a quantity, `RewardAmount`. An item
// that grants several things owns one such entity for each, in its `Rewards`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/reward_config.h"
#include "ecs/context.h"

namespace tessera::RewardExtensions {

void MakeCurrencyReward(Entity& entity, CurrencyType type, double amount);
void MakeBoosterReward(Entity& entity, BoosterType type, double amount);

// Gives the item new children, and destroys those it had.
void SetRewards(Context& context, Entity& item, const RewardsConfig& config);

std::vector<EntityRef> CreateNoAdsRewardEntities(Context& context, const RewardsConfig& config);
std::vector<EntityRef> CreateCurrencyRewardEntities(Context& context, const RewardsConfig& config);
std::vector<EntityRef> CreateBoosterRewardEntities(Context& context, const RewardsConfig& config);
Entity& CreateRewardEntity(Context& context, const RewardConfig& config, std::string_view name);

// The path of the template that shows the reward, if one is configured.
std::optional<std::string> FindRewardPrefab(Context& context, const Entity& reward);

}  // namespace tessera::RewardExtensions
