// Asks for a rating after each deal of the levels that the remote parameters list, until the player
// has agreed once (`AppRated`).
#pragma once

#include "ecs/logic.h"

namespace tessera {

class RateUsFeature final : public Feature {
 public:
  explicit RateUsFeature(Context& context);
};

}  // namespace tessera
