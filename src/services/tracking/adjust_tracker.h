// The tracker that reports to the attribution service, by event token.
#pragma once

#include <memory>

#include "services/attribution/adjust_config.h"
#include "services/tracking/tracker.h"

namespace tessera {

std::unique_ptr<ITracker> MakeAdjustTracker(IAdjustConfig tokens);

}  // namespace tessera
