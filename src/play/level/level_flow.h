// The ways into a level: short sequences behind the loading screen that end in `EnterLevel`.
#pragma once

#include "ecs/logic.h"
#include "engine/scene/routine.h"

namespace tessera {

// The sequence that is under way. The three features share one, and ignore requests while it runs.
using LevelTransition = Shared<RoutineHandle>;

// Opens the tutorial directly, and otherwise the main menu.
class StartupFeature final : public Feature {
 public:
  explicit StartupFeature(Context& context);
};

// `Continue` leads from the main menu into the saved level.
class ContinueFeature final : public Feature {
 public:
  ContinueFeature(Context& context, LevelTransition transition);
};

// `Start` leads from a won level into the next.
class StartFeature final : public Feature {
 public:
  StartFeature(Context& context, LevelTransition transition);
};

// `Restart` leads into a fresh deal of the same level.
class RestartFeature final : public Feature {
 public:
  RestartFeature(Context& context, LevelTransition transition);
};

}  // namespace tessera
