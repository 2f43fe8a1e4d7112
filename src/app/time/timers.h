// A `Timer` counts seconds down and disappears when it runs out; features react to its removal.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Counts timers down, and re-arms those with `Endless` or `RepeatCount`.
class TimerFeature final : public Feature {
 public:
  explicit TimerFeature(Context& context);
};

// Keeps `RemainingSeconds` on the timers that have `RemainingSecondsEnabled`.
class RemainingSecondsFeature final : public Feature {
 public:
  explicit RemainingSecondsFeature(Context& context);
};

}  // namespace tessera
