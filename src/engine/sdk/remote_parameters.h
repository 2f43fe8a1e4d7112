// The service whose values can be changed without a new build. The host owns it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/sdk/report.h"

namespace engine {

class RemoteParameters : public Service<RemoteParameters> {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  struct FetchSettings {
    std::chrono::milliseconds timeout;
    std::chrono::milliseconds minimumInterval;
  };

  virtual ~RemoteParameters() = default;

  virtual void SetFetchSettings(FetchSettings settings) = 0;
  // What a key reads as when the server has no value for it.
  virtual void SetDefaults(const Values& defaults) = 0;
  virtual void FetchAndActivate(Lifetime owner, SdkAnswer answer) = 0;

  virtual std::string GetText(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace engine
