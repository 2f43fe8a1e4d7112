// The game's view of the host's preference store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/preference_store.h"

namespace tessera::Preferences {

// Saves to disk at once.
inline void Set(std::string_view key, std::string data) {
  engine::PreferenceStore::Current().SetString(key, std::move(data));
  engine::PreferenceStore::Current().Save();
}

inline bool Has(std::string_view key) { return engine::PreferenceStore::Current().Has(key); }

inline std::optional<std::string> TryGet(std::string_view key) {
  return engine::PreferenceStore::Current().Find(key);
}

inline std::string Get(std::string_view key, std::string_view defaultData) {
  return engine::PreferenceStore::Current().GetString(key, defaultData);
}

// Reaches the disk with the next save.
inline void Delete(std::string_view key) { engine::PreferenceStore::Current().Delete(key); }

}  // namespace tessera::Preferences
