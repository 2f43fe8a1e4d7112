// The lessons of the first level. Each freezes the table except for one move, shows that move, and
// waits for `TutorialStep` to count it. After the last the player is free.
#pragma once

#include "ecs/context.h"
#include "engine/scene/routine.h"

namespace tessera {

// To be started as the level is entered, and stopped when it is left. On a table that lacks one of
// its cards or piles it logs an error and sets the player free.
Routine TutorialScenario(Context& context);

}  // namespace tessera
