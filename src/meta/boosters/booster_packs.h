// Two features that `GameLogic` does not add.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Sells the configured packs of boosters in the shop, for coins.
class BoosterPackFeature final : public Feature {
 public:
  explicit BoosterPackFeature(Context& context);
};

// Makes an entity for a booster that has no effect.
class CoinsBoosterFeature final : public Feature {
 public:
  explicit CoinsBoosterFeature(Context& context);
};

}  // namespace tessera
