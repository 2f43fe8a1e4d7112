// What a reward grants, and the template that shows each kind of reward.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/scriptable_config.h"
#include "app/economy/item_types.h"

namespace tessera {

// An empty base without virtual functions. The kind of reward cannot be found from a RewardConfig
// reference, so the lists below hold concrete types by value, which also keeps their fields from
// being sliced off.
struct RewardConfig {};

struct BoosterRewardConfig : RewardConfig {
  // The type is written with its namespace because the member has the same name and hides it
  // inside the struct.
  tessera::BoosterType BoosterType = tessera::BoosterType::Undo;
  int Amount = 0;

  // Binds each member to the name it has in the data. Changing a quoted name changes the file
  // format, while renaming only the member does not.
  void Fields(engine::FieldList& field) {
    field("BoosterType", BoosterType);
    field("Amount", Amount);
  }
};

struct CurrencyRewardConfig : RewardConfig {
  CurrencyType Type = CurrencyType::Coins;
  int Amount = 0;

  void Fields(engine::FieldList& field) {
    field("Type", Type);
    field("Amount", Amount);
  }
};

struct NoAdsRewardConfig : RewardConfig {
  // Only decides whether the reward exists: it does when this is above 0.
  double Days = 0;

  void Fields(engine::FieldList& field) { field("Days", Days); }
};

// Holds only a count: the struct itself says what is granted, so there is no type field as in
// BoosterRewardConfig.
struct HintRewardConfig : RewardConfig {
  int Amount = 0;

  void Fields(engine::FieldList& field) { field("Amount", Amount); }
};

struct UndoRewardConfig : RewardConfig {
  int Amount = 0;

  void Fields(engine::FieldList& field) { field("Amount", Amount); }
};

// Everything that one purchase or prize can grant at once. The lists may be empty or hold several
// entries, for example coins together with two kinds of booster.
struct RewardsConfig {
  std::vector<BoosterRewardConfig> BoosterRewards;
  std::vector<CurrencyRewardConfig> CurrencyRewards;
  // At most one, unlike the lists. An empty optional is distinct from a present record whose Days
  // is 0.
  std::optional<NoAdsRewardConfig> NoAdsReward;

  void Fields(engine::FieldList& field) {
    field("BoosterRewards", BoosterRewards);
    field("CurrencyRewards", CurrencyRewards);
    field("NoAdsReward", NoAdsReward);
  }
};

struct RewardViewData {
  // The path of a template.
  std::string Prefab;

  void Fields(engine::FieldList& field) { field("Prefab", Prefab); }
};

struct CurrencyRewardViewData : RewardViewData {
  tessera::CurrencyType CurrencyType = tessera::CurrencyType::Coins;

  // Fields is not virtual and this one hides the base version, so the base must be called by name.
  // Without that call, Prefab would not be bound.
  void Fields(engine::FieldList& field) {
    RewardViewData::Fields(field);
    field("CurrencyType", CurrencyType);
  }
};

struct BoosterRewardViewData : RewardViewData {
  tessera::BoosterType BoosterType = tessera::BoosterType::Undo;

  void Fields(engine::FieldList& field) {
    RewardViewData::Fields(field);
    field("BoosterType", BoosterType);
  }
};

struct SkinRewardViewData : RewardViewData {
  tessera::SkinType SkinType = tessera::SkinType::CardBackside;

  void Fields(engine::FieldList& field) {
    RewardViewData::Fields(field);
    field("SkinType", SkinType);
  }
};

// Adds no data and uses the inherited Fields. The separate type only keeps these templates in a
// list of their own.
struct NoAdsRewardViewData : RewardViewData {};
struct ExtraMovesRewardViewData : RewardViewData {};

struct IRewardViewsConfig {
  std::vector<CurrencyRewardViewData> CurrencyRewardViews;
  std::vector<BoosterRewardViewData> BoosterRewardViews;
  std::vector<NoAdsRewardViewData> NoAdsRewardViews;
  std::vector<SkinRewardViewData> SkinRewardViews;
  std::vector<ExtraMovesRewardViewData> ExtraMovesRewardViews;

  void Fields(engine::FieldList& field) {
    field("CurrencyRewardViews", CurrencyRewardViews);
    field("BoosterRewardViews", BoosterRewardViews);
    field("NoAdsRewardViews", NoAdsRewardViews);
    field("SkinRewardViews", SkinRewardViews);
    field("ExtraMovesRewardViews", ExtraMovesRewardViews);
  }
};

using ScriptableRewardViewsConfig = ScriptableConfig<IRewardViewsConfig>;

}  // namespace tessera
