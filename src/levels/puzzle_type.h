// The puzzle type that the game runs in, whatever the configuration says.
#pragma once

#include "app/config/puzzle_config.h"
#include "ecs/context.h"

namespace tessera::PuzzleTypeExtensions {

inline PuzzleType GetPuzzleType(const Context& /*context*/) { return PuzzleType::Images; }

}  // namespace tessera::PuzzleTypeExtensions
