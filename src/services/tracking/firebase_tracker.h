// The tracker that reports to the analytics service, by event name.
#pragma once

#include <memory>

#include "services/tracking/tracker.h"

namespace tessera {

std::unique_ptr<ITracker> MakeFirebaseTracker();

}  // namespace tessera
