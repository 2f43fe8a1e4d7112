// Sets the unique `ScreenSize` whenever the screen's size changes; until then there is none.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class ScreenSizeFeature final : public Feature {
 public:
  explicit ScreenSizeFeature(Context& context);
};

}  // namespace tessera
