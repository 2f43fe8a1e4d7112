// One local stand-in for each outside service. The host owns the set; to use a real service, put
// its adapter in place of the stand-in here.
#pragma once

#include <filesystem>

#include "engine/sdk/local/event_log.h"
#include "engine/sdk/local/local_ad_mediation.h"
#include "engine/sdk/local/local_consent.h"
#include "engine/sdk/local/local_remote_parameters.h"
#include "engine/sdk/local/local_reporting.h"
#include "engine/sdk/local/rumble_haptics.h"

namespace engine {

class LocalServices {
 public:
  // With an empty path, reports are dropped.
  explicit LocalServices(std::filesystem::path eventsFile) : _events(std::move(eventsFile)) {}

 private:
  EventLog _events;
  LocalAdMediation _ads;
  LocalAnalytics _analytics{_events};
  LocalRemoteParameters _remoteParameters;
  LocalAttribution _attribution{_events};
  LocalSocial _social{_events};
  LocalConsent _consent;
  RumbleHaptics _haptics;
};

}  // namespace engine
