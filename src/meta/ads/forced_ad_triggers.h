// The moments of play that ask for a forced interstitial, by setting `TryShowForcedAd`.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class ForcedAdTriggersFeature final : public Feature {
 public:
  explicit ForcedAdTriggersFeature(Context& context);
};

}  // namespace tessera
