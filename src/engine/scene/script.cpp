/*
 * Moves a script through its life and keeps the registry that makes scripts by name or by type.
 * `RefreshRunning` is where `_running` changes: creation, enabling, activity and retirement feed
 * into it, and it compares the result with the old state, so that `OnEnable` and `OnDisable`
 * alternate.
 */
#include "engine/scene/script.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Script::enabled(bool value) {
  _enabled = value;
  RefreshRunning();
}

RoutineHandle Script::StartRoutine(Routine routine) {
  if (!_running) return {};
  RoutineHandle handle = Routines::Current().Start(*this, std::move(routine));
  // Sweeps out finished routines at each start, so the list does not grow with a script's age.
  std::erase_if(_routines, [](const RoutineHandle& old) { return !old.isRunning(); });
  _routines.push_back(handle);
  if (!_running) StopRoutines();  // Its first step switched this script off.
  return handle;
}

void Script::StopRoutines() {
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Script::Destroy() { Scene::Current()._doomedScripts.emplace_back(this); }

void Script::Create() {
  if (std::exchange(_created, true)) return;
  Guarded("OnCreate", [this] { OnCreate(); });
}

void Script::RefreshRunning() {
  const bool running = _created && !_retired && _enabled && _object->activeInHierarchy();
  if (std::exchange(_running, running) == running) return;
  if (running) {
    Scene::Current().Schedule(*this);
    Guarded("OnEnable", [this] { OnEnable(); });
  } else {
    StopRoutines();
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

void Script::Retire() {
  // A second call does nothing, and a script that was never created goes without a word.
  if (std::exchange(_retired, true) || !_created) return;
  // With `_retired` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
  RefreshRunning();
  Guarded("OnDestroy", [this] { OnDestroy(); });
}

namespace ScriptRegistry {
namespace {

template <class Key>
std::unordered_map<Key, Factory>& Factories() {
  // Local to the function, because registrations run while other source files' statics are
  // initialised, in no fixed order.
  static std::unordered_map<Key, Factory> factories;
  return factories;
}

template <class Key>
std::unique_ptr<Script> MakeBy(Key key) {
  const auto found = Factories<Key>().find(key);
  return found == Factories<Key>().end() ? nullptr : found->second();
}

}  // namespace

// The map keeps only a view of the name, so its characters must live as long as the program;
// `REGISTER_SCRIPT` passes a literal.
bool Add(std::string_view name, const std::type_info& type, Factory factory) {
  if (!Factories<std::string_view>().emplace(name, factory).second) {
    throw std::logic_error(fmt::format("Two scripts are named {}", name));
  }
  return Factories<std::type_index>().emplace(type, factory).second;
}

std::unique_ptr<Script> Make(std::string_view name) { return MakeBy(name); }
std::unique_ptr<Script> Make(const std::type_info& type) { return MakeBy(std::type_index(type)); }

}  // namespace ScriptRegistry
}  // namespace engine
