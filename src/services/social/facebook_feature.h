// Starts the social service and tells it that the game was opened.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class FacebookFeature final : public Feature {
 public:
  explicit FacebookFeature(Context& context);
};

}  // namespace tessera
