/*
 * Converts the remote parameters to texts for the defaults and the log, and reads numbers back
 * from texts. The table in `ForEachParameter` drives the conversion, so a key added there is
 * included without a change here. Numbers that cannot be read become 0 instead of raising an
 * error.
 */
#include "services/remote_config/remote_config_data.h"

#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/util/debug.h"
#include "app/util/parse_integer.h"

namespace tessera {
namespace {

// Nothing unless the text holds one such value and white space.
template <class T>
std::optional<T> ReadWhole(const std::string& text) {
  std::istringstream stream(text);
  // The classic locale fixes "." as the decimal point, whatever the global locale is.
  stream.imbue(std::locale::classic());
  T value{};
  char more = 0;
  return stream >> value && !(stream >> more) ? std::optional(value) : std::nullopt;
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

std::string ParameterText::Of(double value) { return fmt::to_string(value); }

void ParameterText::Parse(std::string_view text, std::int64_t& value) {
  value = ParseInteger<std::int64_t>(text).value_or(0);
}

void ParameterText::Parse(std::string_view text, double& value) {
  // Drops outer white space; a text with a gap inside, such as "1 2", becomes empty and so gives
  // 0. Then "1,234.5" becomes "1234.5", "(5)" becomes "-5", and "5-" becomes "-5".
  std::string number = ReadWhole<std::string>(std::string(text)).value_or("");
  std::erase(number, ',');
  if (number.starts_with('(') && number.ends_with(')')) {
    number = '-' + number.substr(1, number.size() - 2);
  } else if (number.ends_with('-') || number.ends_with('+')) {
    number = number.back() + number.substr(0, number.size() - 1);
  }
  value = ReadWhole<double>(number).value_or(0);
}

bool ParameterText::IsJsonNull(std::string_view text) { return engine::ParseJson(text)->is_null(); }

}  // namespace tessera
