// Turns what happened in a frame into calls of the tracking service. It runs after every other game
// logic, so the balances and level ids that it reports are those the frame ends with.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class TrackHelperFeature final : public Feature {
 public:
  explicit TrackHelperFeature(Context& context);
};

// Reports the player's experiment once this run's remote parameters are active.
class ExperimentsFeature final : public Feature {
 public:
  explicit ExperimentsFeature(Context& context);
};

// The place for a further analytics service. The game does not add it.
class GameAnalyticsFeature final : public Feature {
 public:
  explicit GameAnalyticsFeature(Context& context);
};

}  // namespace tessera
