/*
 * Holds the parameters in force and keeps a copy in the preference store for the next launch. The
 * constructor starts from the defaults and replaces them with the cache if one was marked as
 * written. A later `Initialize` overwrites both the values and the cache.
 */
#include "services/remote_config/remote_config_service.h"

#include "app/util/debug.h"
#include "engine/io/preference_store.h"

namespace tessera {
namespace {

using engine::PreferenceStore;

constexpr std::string_view kCacheKeyPrefix = "RC_";
constexpr std::string_view kCacheExistsKey = "RC__HasCache";

// `RateUs` is stored as "RC_RateUs". The marker's second underscore keeps it apart from a
// parameter named `HasCache`.
std::string CacheKey(std::string_view key) { return std::string(kCacheKeyPrefix).append(key); }

// Throws `engine::JsonError` for a damaged entry.
RemoteConfigData LoadFromLocker() {
  const PreferenceStore& store = PreferenceStore::Current();
  RemoteConfigData data;
  RemoteConfigData::ForEachParameter(data, [&store]<class T>(const char* key, T& value) {
    if constexpr (std::same_as<T, bool>) {
      value = store.GetInt(CacheKey(key)) == 1;
    } else {
      // An absent record is read as "{}", because an empty text is not valid JSON.
      ParameterText::Parse(store.GetString(CacheKey(key), engine::Record<T> ? "{}" : ""), value);
    }
  });
  return data;
}

void SaveToLocker(IRemoteConfigData& data) {
  PreferenceStore& store = PreferenceStore::Current();
  RemoteConfigData::ForEachParameter(data, [&store]<class T>(const char* key, const T& value) {
    if constexpr (std::same_as<T, bool>) {
      store.SetInt(CacheKey(key), value ? 1 : 0);
    } else {
      store.SetString(CacheKey(key), ParameterText::Of(value));
    }
  });
  // The marker tells the constructor that a cache exists, so it is set after the entries and saved
  // with them.
  store.SetInt(kCacheExistsKey, 1);
  store.Save();
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigData defaults) : _data(std::move(defaults)) {
  if (!PreferenceStore::Current().Has(kCacheExistsKey)) return;
  try {
    // The cache is read into a separate object first, so an exception leaves the defaults in
    // `_data` whole.
    _data = LoadFromLocker();
  } catch (const engine::JsonError& error) {
    Debug::Error("[RemoteConfigService] The cache is damaged, using the defaults: {}",
                 error.what());
  }
}

void RemoteConfigService::Initialize(IRemoteConfigData& fetched) {
  // Assigned in place, so references from `configData` remain valid and show the new values.
  _data = fetched;
  SaveToLocker(_data);
}

}  // namespace tessera
