// The three boosters. A button sets `TryUse` on the booster's entity, which is then used from the
// owned units, or bought for coins and used at once, or earned with an ad to be used later.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Adds a joker to the tableau. It is not sold for coins.
class JokerBoosterFeature final : public Feature {
 public:
  explicit JokerBoosterFeature(Context& context);
};

// Takes back the last move.
class UndoBoosterFeature final : public Feature {
 public:
  explicit UndoBoosterFeature(Context& context);
};

// Shows every card's category until the next move.
class HintBoosterFeature final : public Feature {
 public:
  explicit HintBoosterFeature(Context& context);
};

}  // namespace tessera
