// The kinds of thing that the player owns. Their numbers are saved, and their names are reported.
#pragma once

#include <array>
#include <string_view>

namespace tessera {

enum class BoosterType { Undo, Hint, Joker };
constexpr auto EnumNames(BoosterType) {
  return std::to_array<std::string_view>({"Undo", "Hint", "Joker"});
}

enum class CurrencyType { Coins, Gems };
constexpr auto EnumNames(CurrencyType) {
  return std::to_array<std::string_view>({"Coins", "Gems"});
}

enum class RewardType { Currency, Booster, NoAds, Skin, ExtraMoves };
constexpr auto EnumNames(RewardType) {
  return std::to_array<std::string_view>({"Currency", "Booster", "NoAds", "Skin", "ExtraMoves"});
}

enum class OfferType { NoAdsOnly, NoAdsPack, RegularPack };
constexpr auto EnumNames(OfferType) {
  return std::to_array<std::string_view>({"NoAdsOnly", "NoAdsPack", "RegularPack"});
}

enum class SkinType { CardBackside, FieldBackground };
constexpr auto EnumNames(SkinType) {
  return std::to_array<std::string_view>({"CardBackside", "FieldBackground"});
}

}  // namespace tessera
