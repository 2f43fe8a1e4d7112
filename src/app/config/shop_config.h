// The catalogue of products, and what the shop makes of them.
#pragma once

#include <string>
#include <vector>

#include "app/config/reward_config.h"
#include "app/config/scriptable_config.h"
#include "app/economy/item_types.h"
#include "engine/render/texture.h"

namespace tessera {

enum class ProductType { Consumable, NonConsumable };
// The argument only selects the overload by its type. Names stand in the order of the enumerators,
// so Consumable, value 0, takes the first; a new enumerator needs its name at the same position.
constexpr auto EnumNames(ProductType) {
  return std::to_array<std::string_view>({"Consumable", "NonConsumable"});
}

// Ties one number to a product id for each platform, so that a single record describes the same
// product on both.
struct IapConfigData {
  int Id = 0;
  std::string iOSProductId;
  std::string AndroidProductId;
  ProductType Type = ProductType::Consumable;

  void Fields(engine::FieldList& field) {
    field("Id", Id);
    field("iOSProductId", iOSProductId);
    field("AndroidProductId", AndroidProductId);
    field("Type", Type);
  }
};

struct IIapsConfig {
  // Named like its element type, which is why the type needs its namespace here.
  std::vector<tessera::IapConfigData> IapConfigData;

  void Fields(engine::FieldList& field) { field("IapConfigData", IapConfigData); }
};

struct CoinBundleData {
  // A plain number: reading this record does not look up the product or check that it exists.
  int IapId = 0;
  engine::Asset<engine::Sprite> Icon;
  int Amount = 0;

  void Fields(engine::FieldList& field) {
    field("IapId", IapId);
    field("Icon", Icon);
    field("Amount", Amount);
  }
};

// Coins for watching an ad.
struct InstantCoinsData {
  engine::Asset<engine::Sprite> Icon;
  int Amount = 0;
  // There is no product number and no price in this record, only the placement of the ad that is
  // watched.
  std::string AdPlacement;

  void Fields(engine::FieldList& field) {
    field("Icon", Icon);
    field("Amount", Amount);
    field("AdPlacement", AdPlacement);
  }
};

// Sold for coins held in the game, so it carries a price of its own instead of a product number.
struct BoosterPackData {
  BoosterType Type = BoosterType::Undo;
  engine::Asset<engine::Sprite> Icon;
  int Amount = 0;
  // A double, like the balance that CurrencyExtensions::GetBalance returns, so the two compare
  // without conversion.
  double CoinPrice = 0;

  void Fields(engine::FieldList& field) {
    field("Type", Type);
    field("Icon", Icon);
    field("Amount", Amount);
    field("CoinPrice", CoinPrice);
  }
};

struct OfferConfig {
  std::string Name;
  int IapId = 0;
  engine::Asset<engine::Sprite> Icon;
  tessera::OfferType OfferType = tessera::OfferType::NoAdsOnly;
  // A nested record with its own Fields, so one offer can combine boosters, currencies and a
  // no-ads reward.
  RewardsConfig Rewards;
  int Order = 0;

  void Fields(engine::FieldList& field) {
    field("Name", Name);
    field("IapId", IapId);
    field("Icon", Icon);
    field("OfferType", OfferType);
    field("Rewards", Rewards);
    field("Order", Order);
  }
};

struct NoAdsConfig {
  std::string Name;
  int IapId = 0;
  engine::Asset<engine::Sprite> Icon;
  // Held by value, not as an optional as in RewardsConfig, so the record is always there and Days
  // stays 0 until it is set.
  NoAdsRewardConfig NoAdsReward;

  void Fields(engine::FieldList& field) {
    field("Name", Name);
    field("IapId", IapId);
    field("Icon", Icon);
    field("NoAdsReward", NoAdsReward);
  }
};

// The lists start empty, so the fallback that OrEmpty returns for a failed load is a shop with
// nothing in it and can be looped over without a check.
struct IShopConfig {
  std::vector<CoinBundleData> CoinBundles;
  std::vector<InstantCoinsData> InstantCoins;
  std::vector<BoosterPackData> BoosterPacks;
  std::vector<OfferConfig> Offers;

  void Fields(engine::FieldList& field) {
    field("CoinBundles", CoinBundles);
    field("InstantCoins", InstantCoins);
    field("BoosterPacks", BoosterPacks);
    field("Offers", Offers);
  }
};

using ScriptableIapsConfig = ScriptableConfig<IIapsConfig>;
using ScriptableShopConfig = ScriptableConfig<IShopConfig>;

}  // namespace tessera
