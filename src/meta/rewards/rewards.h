// Every grant is a `Claim`, which lasts one frame, on a reward entity. Claiming does not use the
// reward up. Extra moves and skins are granted by their own features.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Grants boosters, no-ads and currency, and presents all that was claimed in the reward pop-up.
class RewardFeature final : public Feature {
 public:
  explicit RewardFeature(Context& context);
};

}  // namespace tessera
