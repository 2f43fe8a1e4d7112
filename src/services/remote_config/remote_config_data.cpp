#include "services/remote_config/remote_config_data.h"

#include <nlohmann/json.hpp>

#include "app/util/debug.h"
#include "app/util/parse_integer.h"

namespace tessera {

engine::RemoteParameters::Values RemoteConfigData::ToDictionary() const {
  engine::RemoteParameters::Values values;
  ForEachParameter(*this, [&values](const char* key, const auto& value) {
    values.emplace_back(key, ParameterText::Of(value));
  });
  return values;
}

void RemoteConfigData::Print() const {
  for (const auto& [key, value] : ToDictionary()) {
    Debug::Log("[RemoteConfigData] Activated remote config parameter: {0} = {1}", key, value);
  }
}

void ParameterText::Parse(std::string_view text, std::int64_t& value) {
  value = ParseInteger<std::int64_t>(text).value_or(0);
}

bool ParameterText::IsJsonNull(std::string_view text) { return engine::ParseJson(text)->is_null(); }

}  // namespace tessera
