#include "services/remote_config/remote_config_data.h"

#include <charconv>

#include "app/util/debug.h"

namespace tessera {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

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
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) value = 0;
}

bool ParameterText::IsJsonNull(std::string_view text) { return Trimmed(text) == "null"; }

}  // namespace tessera
