// The one runner of the game's timed sequences. A routine started here outlives whoever started it,
// so it holds views and entities by `Handle` and tests them after each wait.
#pragma once

#include <vector>

#include "engine/scene/script.h"

namespace tessera {

using Coro = engine::RoutineHandle;

namespace Coroutines {

// The script that hosts the routines, made on first use.
engine::Script& Instance();
void Instance(engine::Script& runner);

Coro Execute(engine::Routine routine);
std::vector<Coro> Execute(std::vector<engine::Routine> routines);

// Starts them all at once and ends when they all have.
engine::Routine WaitAll(std::vector<engine::Routine> routines);

// Makes the runner now, and logs it.
void Create();

}  // namespace Coroutines

namespace CoroutineExtensions {

engine::Routine WaitAll(engine::Handle<engine::Script> script,
                        std::vector<engine::Routine> routines);

}  // namespace CoroutineExtensions

}  // namespace tessera
