// The ad units of the game and the account they belong to: the asset "AdvertisingConfig".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace tessera {

enum class AdType { Rewarded, Interstitial, Banner };
constexpr auto EnumNames(AdType) {
  return std::to_array<std::string_view>({"Rewarded", "Interstitial", "Banner"});
}

// A high-value unit is tried first, and its load retries are throttled.
enum class AdValueType { Regular, High };
constexpr auto EnumNames(AdValueType) {
  return std::to_array<std::string_view>({"Regular", "High"});
}

enum class AdPlatformType { Android, iOS };
constexpr auto EnumNames(AdPlatformType) {
  return std::to_array<std::string_view>({"Android", "iOS"});
}

// Written as a number, so that a unit of an unknown SDK is skipped and the rest still load.
enum class AdSdkType { ApplovinMax };

struct AdUnitDesc {
  std::string Name;
  std::string Id;
  AdPlatformType Platform = AdPlatformType::Android;
  AdType Type = AdType::Rewarded;
  AdSdkType Sdk = AdSdkType::ApplovinMax;
  AdValueType Value = AdValueType::Regular;

  void Fields(engine::FieldList& field) {
    field("Name", Name);
    field("Id", Id);
    field("Platform", Platform);
    field("Type", Type);
    field("Sdk", Sdk);
    field("Value", Value);
  }
};

struct IAdvertisingConfig {
  // A secret: never log it.
  std::string MaxSdkKey;
  std::vector<AdUnitDesc> AdUnits;
  std::vector<std::string> TestDeviceIds;

  void Fields(engine::FieldList& field) {
    field("MaxSdkKey", MaxSdkKey);
    field("AdUnits", AdUnits);
    field("TestDeviceIds", TestDeviceIds);
  }
};

}  // namespace tessera
