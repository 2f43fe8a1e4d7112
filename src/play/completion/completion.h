// A category whose cards are all on its foundation leaves play. With the last one the level is won:
// the saved game moves on at once, and the reward stages follow on the table that is still showing.
#pragma once

#include "ecs/logic.h"

namespace tessera {

namespace LevelCompleteExtensions {

// Whether a change of this entity's foundation can complete anything.
bool LevelCompeleLogicAcceptance(Context& context, const Entity& entity);

}  // namespace LevelCompleteExtensions

class LevelCompleteFeature final : public Feature {
 public:
  explicit LevelCompleteFeature(Context& context);
};

}  // namespace tessera
