// The stages after a win: coins for the moves left, the level-finished pop-up with the victory
// coins, and the way on to the next level. Each runs behind the invisible block screen.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class RewardStagesFeature final : public Feature {
 public:
  explicit RewardStagesFeature(Context& context);
};

}  // namespace tessera
