// Two states of the whole screen that follow the ads and the pop-ups.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Covers the game while an ad plays, so that no touch reaches the table.
class BlockScreenFeature final : public Feature {
 public:
  explicit BlockScreenFeature(Context& context);
};

// Keeps `CleanScreen`: no pop-up is open and no ad plays.
class CleanScreenFeature final : public Feature {
 public:
  explicit CleanScreenFeature(Context& context);
};

}  // namespace tessera
