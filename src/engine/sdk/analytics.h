// The service that collects named events. The host owns it.
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/sdk/report.h"

namespace engine {

class Analytics : public Service<Analytics> {
 public:
  // The standard event for a paid impression.
  static constexpr std::string_view kAdImpressionEvent = "ad_impression";

  virtual ~Analytics() = default;

  // The message of an error names the state that the dependencies are in.
  virtual void CheckDependencies(Lifetime owner, SdkAnswer answer) = 0;
  virtual void LogEvent(std::string_view name, const ReportParameters& parameters) = 0;
};

}  // namespace engine
