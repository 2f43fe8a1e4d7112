// A configuration as an asset: the file "config/<name>.json", read strictly into its record. The
// bootstrap puts each into the unique component of the same name, where it is read-only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/resources.h"

namespace tessera {

template <class Config>
struct ScriptableConfig final : Config {
  static engine::Asset<ScriptableConfig> Load(engine::Resources& resources, std::string_view name) {
    auto config = resources.ReadRecord<ScriptableConfig>("config/" + std::string(name) + ".json");
    return config ? std::make_shared<ScriptableConfig>(std::move(*config)) : nullptr;
  }
};

// A configuration that failed to load reads as one without entries.
template <class Config>
const Config& OrEmpty(const std::shared_ptr<const Config>& config) {
  static const Config empty;
  return config ? *config : empty;
}

}  // namespace tessera

// One configuration refers to another by name.
template <class Config>
struct engine::Codec<engine::Asset<tessera::ScriptableConfig<Config>>> {
  static void Read(const JsonReader& json, Asset<tessera::ScriptableConfig<Config>>& config) {
    config = Resources::Current().Load<tessera::ScriptableConfig<Config>>(json.AsString());
    if (!config) json.Fail("there is no configuration \"" + json.AsString() + "\"");
  }
};
