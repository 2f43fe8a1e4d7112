// The base of the logics that report to the tracking service.
#pragma once

#include "ecs/logic.h"
#include "services/tracking/tracker.h"

namespace tessera {

class TrackingLogic : public ReactiveLogic {
 protected:
  using ReactiveLogic::ReactiveLogic;

  ITracker& tracker() const { return *_context.trackingService().Value; }
};

}  // namespace tessera
