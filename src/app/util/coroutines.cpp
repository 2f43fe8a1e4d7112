/*
 * Runs coroutines for code that has no script of its own, on one shared host script. The host is
 * made when first needed and again if it has gone. The waiting helpers start a whole list together
 * and finish when none of it is running.
 */
#include "app/util/coroutines.h"

#include <algorithm>

#include "app/util/debug.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"

namespace tessera {

using namespace engine;

namespace {

class EmptySceneScript final : public Script {};

// Reads as empty again once its scene has ended.
constinit Handle<Script> instance;

std::vector<Coro> StartAll(Script& script, std::vector<Routine> routines) {
  std::vector<Coro> started;
  started.reserve(routines.size());
  for (Routine& routine : routines) started.push_back(script.StartRoutine(std::move(routine)));
  return started;
}

}  // namespace

Script& Coroutines::Instance() {
  if (!instance) {
    SceneObject& host = Scene::Current().Create("Coro");
    // The shared routines are not tied to the scene that happened to be current when the host was
    // made.
    SceneLoading::KeepAcrossLoads(host);
    instance = &host.Add<EmptySceneScript>();
  }
  return *instance;
}

void Coroutines::Instance(Script& runner) { instance = &runner; }

Coro Coroutines::Execute(Routine routine) { return Instance().StartRoutine(std::move(routine)); }

std::vector<Coro> Coroutines::Execute(std::vector<Routine> routines) {
  return StartAll(Instance(), std::move(routines));
}

Routine Coroutines::WaitAll(std::vector<Routine> routines) {
  return CoroutineExtensions::WaitAll(&Instance(), std::move(routines));
}

// Asking for the name is what makes the host.
void Coroutines::Create() { Debug::Log("{}", Instance().object().name()); }

Routine CoroutineExtensions::WaitAll(Handle<Script> script, std::vector<Routine> routines) {
  const std::vector<Coro> started = StartAll(*script, std::move(routines));
  // `started` lives in the coroutine's frame, so the captured reference stays valid across the
  // wait. An empty list is done at once.
  co_await Until([&] { return std::ranges::none_of(started, &Coro::isRunning); });
}

}  // namespace tessera
