#pragma once

#include "ecs/logic.h"

namespace tessera {

// A whole frame: the services that live for the entire run, the slot that the game goes into, the
// signals to the views, the write of the saved game and the cleanup.
class AppLogic final : public LogicGroup {
 public:
  explicit AppLogic(Context& context);
};

}  // namespace tessera
