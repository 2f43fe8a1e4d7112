// The parameters that can be changed without a new build, and their form as texts.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/util/debug.h"
#include "app/util/json_serializer.h"
#include "engine/sdk/remote_parameters.h"

namespace tessera {

struct RateUsRemoteConfigData {
  std::vector<int> LevelsToShow{10, 35, 80, 110};

  void Fields(engine::FieldList& field) { field("LevelsToShow", LevelsToShow); }
};

struct ForcedAdsRemoteConfigData {
  bool Enabled = true;
  // Both in seconds.
  std::int64_t InitialCooldown = 120;
  std::int64_t Cooldown = 120;
  std::int64_t LevelToUnlock = 5;

  void Fields(engine::FieldList& field) {
    field("Enabled", Enabled);
    field("InitialCooldown", InitialCooldown);
    field("Cooldown", Cooldown);
    field("LevelToUnlock", LevelToUnlock);
  }
};

struct RemoteConfigData {
  RateUsRemoteConfigData RateUs;
  ForcedAdsRemoteConfigData ForcedAds;
  std::int64_t EnableBannerLevelV1 = -1;
  bool IncreaseMovesLimitV2 = false;
  bool ApplyForcedAdsChangesV1 = false;
  std::string ExperimentName = "none";
  std::string ExperimentGroup = "none";

  // The one table of keys. It serves the settings asset, the fetch and the cache.
  template <class Self, class Visit>
  static void ForEachParameter(Self& data, Visit&& visit) {
    visit("RateUs", data.RateUs);
    visit("ForcedAds", data.ForcedAds);
    visit("EnableBannerLevelV1", data.EnableBannerLevelV1);
    visit("IncreaseMovesLimitV2", data.IncreaseMovesLimitV2);
    visit("ApplyForcedAdsChangesV1", data.ApplyForcedAdsChangesV1);
    visit("ExperimentName", data.ExperimentName);
    visit("ExperimentGroup", data.ExperimentGroup);
  }

  void Fields(engine::FieldList& field) { ForEachParameter(*this, field); }

  engine::RemoteParameters::Values ToDictionary() const;
  void Print() const;
};

// The asset "RemoteConfigSettings".
struct IRemoteConfigSettings {
  RemoteConfigData DefaultConfig;
  // Values to copy from while developing; nothing reads them.
  RemoteConfigData DebugConfig;

  void Fields(engine::FieldList& field) {
    field("DefaultConfig", DefaultConfig);
    field("DebugConfig", DebugConfig);
  }
};

// What readers get.
using IRemoteConfigData = const RemoteConfigData;

// A parameter as a text and back. A record is its JSON text, in which null stands for the default.
namespace ParameterText {

inline std::string Of(const std::string& value) { return value; }
inline std::string Of(std::int64_t value) { return std::to_string(value); }
inline std::string Of(bool value) { return BoolText(value); }
std::string Of(double value);

template <engine::Record T>
std::string Of(const T& record) {
  return JsonSerializer::Serialize(record);
}

inline void Parse(std::string_view text, std::string& value) { value = text; }
// Anything but a whole number gives 0.
void Parse(std::string_view text, std::int64_t& value);
// Takes "," between thousands, an exponent, and "(5)" or "5-" for -5. Anything else gives 0.
void Parse(std::string_view text, double& value);

bool IsJsonNull(std::string_view text);

// Throws `engine::JsonError`.
template <engine::Record T>
void Parse(std::string_view text, T& record) {
  record = IsJsonNull(text) ? T() : JsonSerializer::Deserialize<T>(text);
}

}  // namespace ParameterText

}  // namespace tessera
