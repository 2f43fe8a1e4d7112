#pragma once

#include "ecs/logic.h"

namespace tessera {

// Every feature of the game, in the order in which they run within a frame.
class GameLogic final : public Feature {
 public:
  explicit GameLogic(Context& context);
};

}  // namespace tessera
