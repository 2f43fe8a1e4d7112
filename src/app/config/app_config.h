// The small settings of the app: links, the time server and the save period.
#pragma once

#include <string>
#include <vector>

#include "app/config/scriptable_config.h"

namespace tessera {

struct IRateUsConfig {
  std::vector<int> ShowSessions;
  std::string AndroidRateAppUrl;
  std::string iOSRateAppUrl;

  void Fields(engine::FieldList& field) {
    field("ShowSessions", ShowSessions);
    field("AndroidRateAppUrl", AndroidRateAppUrl);
    field("iOSRateAppUrl", iOSRateAppUrl);
  }
};

struct ISavedataConfig {
  float PeriodicSaveSeconds = 0;

  void Fields(engine::FieldList& field) { field("PeriodicSaveSeconds", PeriodicSaveSeconds); }
};

struct ISupportConfig {
  // A mail address.
  std::string SupportUrl;

  void Fields(engine::FieldList& field) { field("SupportUrl", SupportUrl); }
};

struct IServerTimeConfig {
  // Answers a GET with {"timestamp": <milliseconds since 1970>}.
  std::string Url;
  // The number of attempts in all.
  int RetryCount = 0;

  void Fields(engine::FieldList& field) {
    field("Url", Url);
    field("RetryCount", RetryCount);
  }
};

using ScriptableRateUsConfig = ScriptableConfig<IRateUsConfig>;
using ScriptableSavedataConfig = ScriptableConfig<ISavedataConfig>;
using ScriptableSupportConfig = ScriptableConfig<ISupportConfig>;
using ScriptableServerTimeConfig = ScriptableConfig<IServerTimeConfig>;

}  // namespace tessera
