// Tells the tutorial level from the others.
#pragma once

#include "ecs/context.h"

namespace tessera::TutorialExtensions {

// Whether the current level, or before there is one the saved level, is the first.
bool IsTutorial(Context& context);

}  // namespace tessera::TutorialExtensions
