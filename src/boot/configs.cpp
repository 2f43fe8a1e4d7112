/*
 * Fills the context with the configuration assets. Initialize passes each asset name to Load,
 * which reads it from the current Resources, and hands the result to the matching setter. A
 * missing asset does not stop the loads after it, so whoever reads a configuration must be ready
 * for null.
 */
#include "boot/configs.h"

#include "app/config/app_config.h"
#include "app/config/audio_config.h"
#include "app/config/layout_config.h"
#include "app/config/puzzle_config.h"
#include "app/config/shop_config.h"
#include "app/config/skins_config.h"
#include "app/util/debug.h"
#include "services/ads/advertising_config.h"
#include "services/attribution/adjust_config.h"
#include "services/consent/gdpr_config.h"
#include "services/remote_config/remote_config_data.h"

namespace tessera {
namespace {

using ScriptableAdjustConfig = ScriptableConfig<IAdjustConfig>;
using ScriptableAdvertisingConfig = ScriptableConfig<IAdvertisingConfig>;
using ScriptableGdprConfig = ScriptableConfig<IGdprConfig>;
using ScriptableRemoteConfigSettings = ScriptableConfig<IRemoteConfigSettings>;

template <class Config>
Asset<Config> Load(std::string_view name) {
  // Declared outside the lambda so that it outlives the guarded call: if the load never assigns
  // it, it stays empty and is returned as null.
  Asset<Config> config;
  Guarded("a configuration", [&] { config = Resources::Current().Load<Config>(name); });
  // Names the asset, which the guarded call above is not told.
  if (!config) Debug::Error("[Configs] {} is not found!", name);
  return config;
}

}  // namespace

// Type and name must both fit the asset. If "ShopConfig" were not found, for example, one error
// would be logged, the shop configuration would be set to null, and the loads from "PuzzleConfig"
// on would still run.
void ConfigsInitializeLogic::Initialize() {
  _context.SetSkinsConfig(Load<ScriptableSkinsConfig>("SkinsConfig"));
  _context.SetLayoutConfig(Load<ScriptableLayoutConfig>("LayoutConfig"));
  _context.SetShopConfig(Load<ScriptableShopConfig>("ShopConfig"));
  _context.SetPuzzleConfig(Load<ScriptablePuzzleConfig>("PuzzleConfig"));
  _context.SetRateUsConfig(Load<ScriptableRateUsConfig>("RateUsConfig"));
  _context.SetAudioConfig(Load<ScriptableAudioConfig>("AudioConfig"));
  _context.SetThemeListConfig(Load<ScriptableThemeListConfig>("ThemeListConfig"));
  _context.SetAdjustConfig(Load<ScriptableAdjustConfig>("AdjustConfig"));
  _context.SetSavedataConfig(Load<ScriptableSavedataConfig>("SavedataConfig"));
  _context.SetGdprConfig(Load<ScriptableGdprConfig>("GdprConfig"));
  _context.SetRemoteConfigSettings(Load<ScriptableRemoteConfigSettings>("RemoteConfigSettings"));
  _context.SetSupportConfig(Load<ScriptableSupportConfig>("SupportConfig"));
  _context.SetAdvertisingConfig(Load<ScriptableAdvertisingConfig>("AdvertisingConfig"));
  _context.SetIapsConfig(Load<ScriptableIapsConfig>("IapsConfig"));
  _context.SetServerTimeConfig(Load<ScriptableServerTimeConfig>("ServerTimeConfig"));
  _context.SetRewardViewsConfig(Load<ScriptableRewardViewsConfig>("RewardViewsConfig"));
}

}  // namespace tessera
