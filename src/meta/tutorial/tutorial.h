// Leads the player through the first level, and introduces the joker once on the level after it.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class TutorialFeature final : public Feature {
 public:
  explicit TutorialFeature(Context& context);
};

}  // namespace tessera
