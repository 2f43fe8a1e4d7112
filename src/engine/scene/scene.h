// The tree of everything that exists on screen. The scene owns its objects and the running
// routines; the host calls its steps in the order of the frame. Needs a `FrameClock`, and
// `Resources` for templates.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Scene : public Service<Scene> {
 public:
  Scene();
  ~Scene();

  // The invisible parent of the top-level objects, for walking and searching the whole scene.
  const SceneObject& root() const { return _root; }

  SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  // A new instance of the template at `path`, or null when there is none. Throws for a template
  // with a mistake in it.
  SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

  // A deep copy with the original's local transform. References between the copied objects lead
  // to the copies; references to other objects stay.
  SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);

  void Update(UpdatePhase phase);
  void StepRoutines() { _routines.Step(); }
  void DestroyDoomed();

  void SendFocus(bool focused);
  void SendPause(bool paused);
  void SendQuit();

 private:
  friend class SceneObject;
  friend class Script;

  SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent);
  void Schedule(Script& script);
  void StartScripts();
  template <class Call>
  void Broadcast(std::string_view what, Call call);

  SceneObject _root{"Scene"};
  Routines _routines;
  std::vector<Handle<Script>> _starting;
  std::array<std::vector<Handle<Script>>, kUpdatePhaseCount> _updating;
  std::vector<Handle<SceneObject>> _doomedObjects;
  std::vector<Handle<Script>> _doomedScripts;
};

}  // namespace engine
