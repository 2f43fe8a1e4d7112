// Gives `NewDay` to every entity with `ResetDaily` once the trusted date has moved on. Whoever acts
// on the flag removes it.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class ResetDailyFeature final : public Feature {
 public:
  explicit ResetDailyFeature(Context& context);
};

}  // namespace tessera
