/*
 * Serves parameters from two tables: the values copied from the local settings by the last
 * successful fetch, and the defaults behind them. GetBool reads through GetText, so both follow
 * the same order.
 */
#include "engine/sdk/local/local_remote_parameters.h"

#include "engine/sdk/local/answer.h"
#include "engine/sdk/local/local_settings.h"

namespace engine {

void LocalRemoteParameters::SetDefaults(const Values& defaults) {
  _defaults = Table(defaults.begin(), defaults.end());
}

void LocalRemoteParameters::FetchAndActivate(Lifetime owner, SdkAnswer answer) {
  const LocalSettings& settings = LocalSettings::Current();
  if (settings.remoteFetchFails) {
    return AnswerLater(owner, std::move(answer), SdkError{"The fetch is set to fail"});
  }
  // Cleared only once the fetch is known to succeed, so a failed one keeps the earlier values.
  _fetched.clear();
  for (const auto& [key, value] : settings.remoteValues) _fetched.emplace(key, value.text);
  AnswerLater(owner, std::move(answer));
}

std::string LocalRemoteParameters::GetText(std::string_view key) const {
  // A fetched value hides the default even when it is empty. A key in neither table gives an empty
  // text, and so false in GetBool.
  for (const Table* table : {&_fetched, &_defaults}) {
    if (const auto found = table->find(key); found != table->end()) return found->second;
  }
  return {};
}

bool LocalRemoteParameters::GetBool(std::string_view key) const {
  const std::string text = GetText(key);
  return text == "true" || text == "True" || text == "1";
}

}  // namespace engine
