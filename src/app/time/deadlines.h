// `EndTime` and `StartTime` are moments on the trusted clock. Each gives its entity a `Timer`,
// which is put right after a stay in the background, and goes when that runs out.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class EndTimeFeature final : public Feature {
 public:
  explicit EndTimeFeature(Context& context);
};

class StartTimeFeature final : public Feature {
 public:
  explicit StartTimeFeature(Context& context);
};

}  // namespace tessera
