// A behaviour attached to a scene object, which owns it. Everyone else holds a `Handle`.
#pragma once

#include <bitset>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"
#include "engine/io/resources.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;

// The per-frame calls, in their order.
enum class UpdatePhase { Early, Normal, Late };
inline constexpr std::size_t kUpdatePhaseCount = 3;

// A constructor only sets defaults: templates keep scripts that never come to life.
class Script : public Tracked {
 public:
  SceneObject& object() const { return *_object; }

  bool enabled() const { return _enabled; }
  void enabled(bool value);
  // Enabled, on an object that is active in the hierarchy.
  bool isRunning() const { return _running; }

  // The routine stops when this script stops running. Does nothing if it is not running now.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  // Takes the script off its object at the end of the frame.
  void Destroy();

  // What templates set and copies carry over. An override calls its base class's first.
  virtual void Fields(FieldList&) {}

 protected:
  // Called on a copy, before `OnCreate`, for state that is not a field.
  virtual void OnCopy(const Script& /*original*/) {}
  // Called once the whole template exists, parents first, also on inactive objects.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Called once, before the first update in which the script runs.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // A direct child was added, removed or moved among its siblings.
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}

  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Scene;
  friend class SceneObject;

  // Private, so that no override calls them: reaching one takes the script off that phase's list,
  // and scripts that do nothing each frame cost nothing.
  virtual void EarlyUpdate() { Skip(UpdatePhase::Early); }
  virtual void Update() { Skip(UpdatePhase::Normal); }
  virtual void LateUpdate() { Skip(UpdatePhase::Late); }

  void Skip(UpdatePhase phase) { _skipped.set(static_cast<std::size_t>(phase)); }
  void Create();
  void RefreshRunning();
  void Retire();

  SceneObject* _object = nullptr;
  std::vector<RoutineHandle> _routines;
  std::bitset<kUpdatePhaseCount> _skipped;
  std::bitset<kUpdatePhaseCount> _scheduled;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _retired = false;
};

// The scripts that templates can name and that can be copied.
namespace ScriptRegistry {

using Factory = std::unique_ptr<Script> (*)();

bool Add(std::string_view name, const std::type_info& type, Factory factory);
// Null for a script that is not registered.
std::unique_ptr<Script> Make(std::string_view name);
std::unique_ptr<Script> Make(const std::type_info& type);

}  // namespace ScriptRegistry

}  // namespace engine

// Stands in the script's source file, inside its namespace.
#define REGISTER_SCRIPT(Class)                                                               \
  [[maybe_unused]] static const bool k##Class##IsRegistered = ::engine::ScriptRegistry::Add( \
      #Class, typeid(Class),                                                                 \
      [] { return std::unique_ptr<::engine::Script>(std::make_unique<Class>()); })
