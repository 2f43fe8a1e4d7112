// Turns the player's finger into unique components. `PointerDown`, `PointerUp` and `PointerClick`
// last one frame, `PointerHeld` while the finger is down; `PointerDrag` is always there.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class InputFeature final : public Feature {
 public:
  explicit InputFeature(Context& context);
};

}  // namespace tessera
