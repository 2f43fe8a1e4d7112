// Sets the unique `TrackingService`: the attribution tracker from the start, and the analytics
// tracker from the moment its service is up. Earlier calls are not replayed to it.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class TrackingFeature final : public Feature {
 public:
  explicit TrackingFeature(Context& context);
};

}  // namespace tessera
