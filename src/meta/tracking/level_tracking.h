// Reports how each level begins and ends.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Also puts the logic that reports restarts into the slot before the game's features.
class LevelTrackingFeature final : public Feature {
 public:
  explicit LevelTrackingFeature(Context& context);
};

}  // namespace tessera
