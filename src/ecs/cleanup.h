#pragma once

#include "ecs/logic.h"

namespace ECS {

// Ends the frame: removes the one-frame components, or destroys their entities, as the catalogue
// marks them and in its order.
class CleanupFeature final : public LogicGroup {
 public:
  explicit CleanupFeature(Context& context);
};

}  // namespace ECS
