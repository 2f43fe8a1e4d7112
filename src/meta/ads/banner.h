// Shows the bottom banner from its level on, except under the screens that want all the room.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class BannerFeature final : public Feature {
 public:
  explicit BannerFeature(Context& context);
};

}  // namespace tessera
