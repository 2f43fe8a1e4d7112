// The card backs. Each is an entity that is `Locked` until its level, `Available` once it is owned
// (at once, unless it asks for an ad), and `Selected` while the unique `CardSkin` holds its record.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class SkinFeature final : public Feature {
 public:
  explicit SkinFeature(Context& context);
};

}  // namespace tessera
