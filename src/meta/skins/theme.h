// Sets the unique `Theme` to the first of the configured themes, for good.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class ThemeFeature final : public Feature {
 public:
  explicit ThemeFeature(Context& context);
};

}  // namespace tessera
