// The service that tells which campaign brought the player, and collects events by token. The host
// owns it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/sdk/report.h"

namespace engine {

struct InstallSource {
  std::string network;
  std::string campaign;
  std::string installReferrer;
};

class Attribution : public Service<Attribution> {
 public:
  using Receiver = std::function<void(const std::optional<InstallSource>&)>;

  struct Setup {
    std::string appToken;
    bool isProduction = false;
    bool logsVerbosely = false;
  };

  struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    int impressions = 0;
    std::string network;
    std::string adUnit;
    std::string placement;
  };

  virtual ~Attribution() = default;

  virtual void Start(const Setup& setup) = 0;
  virtual void EndFirstSessionDelay() = 0;
  virtual void QuerySource(Lifetime owner, Receiver receiver) = 0;

  // Leaves the general data-sharing switch as it is.
  virtual void SetPartnerSharing(const std::string& partner, const ReportParameters& options) = 0;

  // Goes with every later event.
  virtual void SetGlobalParameter(const std::string& name, const std::string& value) = 0;
  virtual void TrackEvent(const std::string& token, const ReportParameters& parameters) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

  Event<const std::optional<InstallSource>&> onSourceChanged;
};

}  // namespace engine
