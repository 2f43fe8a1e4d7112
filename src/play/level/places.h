// The player is in one of two places, the main menu or a level. Each has its screen, and takes its
// entities and open views with it when it is left.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Destroys what `belongs` to the place and closes every view but those that `stayOpen`.
void LeavePlace(Context& context, const Query& belongs, const Query& stayOpen);

class MainMenuFeature final : public Feature {
 public:
  explicit MainMenuFeature(Context& context);
};

class GameViewFeature final : public Feature {
 public:
  explicit GameViewFeature(Context& context);
};

// Keeps `GameStateType`.
class GameStateFeature final : public Feature {
 public:
  explicit GameStateFeature(Context& context);
};

}  // namespace tessera
