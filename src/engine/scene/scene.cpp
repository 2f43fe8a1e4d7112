/*
 * Holds the tree together over time: it inserts objects, starts and updates their scripts, and
 * removes what was destroyed. `Create`, `Instantiate` and `Copy` all end in `Insert`, which wakes
 * the new scripts; a script that begins to run enters the lists of `Schedule`, which `Update`
 * works through once per phase. Destruction is only queued until the host calls `DestroyDoomed`.
 * The queues hold handles, so an entry whose target has gone reads as null and is passed over.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace engine {

Scene::Scene() {
  _root._isSceneRoot = true;
  // Set by hand, since `SpreadActive` counts an object without a parent as inactive and nothing
  // below could then become active.
  _root._activeInHierarchy = true;
}

// Later objects go first, since they may rely on what the first ones own.
Scene::~Scene() {
  // All scripts hear their end while the whole tree still stands, before any object is freed.
  for (Script* script : _root.ScriptsInSubtree()) script->Retire();
  _routines.StopAll();
  while (!_root._children.empty()) _root._children.back()->Detach();
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  return Insert(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject* Scene::Instantiate(std::string_view path, SceneObject* parent) {
  const Asset<Template> found = Resources::Current().Load<Template>(path);
  return found ? &Copy(found->prototype(), parent) : nullptr;
}

SceneObject& Scene::Copy(const SceneObject& original, SceneObject* parent) {
  CopyMap copies;
  std::unique_ptr<SceneObject> copy = original.CopySubtree(copies);
  // The map is complete only once the whole subtree is copied, and `Insert` must not run
  // `OnCreate` before the references lead to the copies.
  for (Script* script : copy->ScriptsInSubtree()) FieldList::Of(*script).Remap(copies);
  return Insert(std::move(copy), parent);
}

SceneObject& Scene::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject& holder = parent ? *parent : _root;
  SceneObject& inserted = holder.Adopt(std::move(object));
  std::vector<Script*> active;
  // Only the flags matter here. The collected list is left aside, because `Create` must also reach
  // scripts on inactive objects.
  inserted.SpreadActive(active);
  for (Script* script : inserted.ScriptsInSubtree()) script->Create();
  // A second pass, so that an `OnEnable` called from here finds the whole subtree created.
  for (Script* script : inserted.ScriptsInSubtree()) script->RefreshRunning();
  holder.Tell(&Script::OnChildrenChanged);
  return inserted;
}

void Scene::Schedule(Script& script) {
  if (!script._started) _starting.emplace_back(&script);
  for (std::size_t phase = 0; phase < kUpdatePhaseCount; ++phase) {
    // The `_scheduled` bit prevents a second entry when a script is switched off and on again
    // before `Update` has dropped the first.
    if (script._skipped[phase] || script._scheduled[phase]) continue;
    script._scheduled.set(phase);
    _updating[phase].emplace_back(&script);
  }
}

void Scene::StartScripts() {
  while (!_starting.empty()) {
    // An `OnStart` may bring in more scripts. Taking the batch out keeps this loop's vector
    // unchanged, and the outer loop picks up the newcomers.
    for (const Handle<Script>& script : std::exchange(_starting, {})) {
      // A script that is not running leaves the queue with `_started` still false, so `Schedule`
      // queues it again when it next runs.
      if (!script || !script->_running || std::exchange(script->_started, true)) continue;
      Guarded("OnStart", [&] { script->OnStart(); });
    }
  }
}

void Scene::Update(UpdatePhase phase) {
  static constexpr std::array kCalls{&Script::EarlyUpdate, &Script::Update, &Script::LateUpdate};
  const auto index = static_cast<std::size_t>(phase);
  std::vector<Handle<Script>>& scripts = _updating[index];

  StartScripts();
  // The count is fixed first: scripts scheduled during the pass wait for the next one, and
  // indexing survives the vector's growth.
  for (std::size_t i = 0, count = scripts.size(); i < count; ++i) {
    Script* script = scripts[i].get();
    if (script && script->_running) Guarded("an update", [&] { (script->*kCalls[index])(); });
  }
  // A script that overrides only `Update` enters all three lists; its first `EarlyUpdate` sets bit
  // 0 of `_skipped`, and it leaves list 0 for good. One that merely stopped running loses its
  // `_scheduled` bit, so it can return.
  std::erase_if(scripts, [index](const Handle<Script>& script) {
    if (!script) return true;
    script->_scheduled[index] = script->_running && !script->_skipped[index];
    return !script->_scheduled[index];
  });
}

void Scene::DestroyDoomed() {
  // `OnDisable` and `OnDestroy` may doom more, so this repeats until both queues stay empty.
  while (!_doomedScripts.empty() || !_doomedObjects.empty()) {
    for (const Handle<Script>& script : std::exchange(_doomedScripts, {})) {
      if (!script) continue;
      script->Retire();
      std::erase_if(script->_object->_scripts,
                    [doomed = script.get()](const auto& owned) { return owned.get() == doomed; });
    }
    for (const Handle<SceneObject>& object : std::exchange(_doomedObjects, {})) {
      if (!object) continue;
      for (Script* script : object->ScriptsInSubtree()) script->Retire();
      SceneObject& parent = *object->_parent;
      // Dropping the returned pointer frees the subtree. The parent is fetched beforehand because
      // `Detach` clears `_parent`.
      object->Detach();
      parent.Tell(&Script::OnChildrenChanged);
    }
  }
}

template <class Call>
void Scene::Broadcast(std::string_view what, Call call) {
  for (Script* script : _root.ScriptsInSubtree()) {
    if (script->_running) Guarded(what, [&] { call(*script); });
  }
}

void Scene::SendFocus(bool focused) {
  Broadcast("OnFocus", [focused](Script& script) { script.OnFocus(focused); });
}

void Scene::SendPause(bool paused) {
  Broadcast("OnPause", [paused](Script& script) { script.OnPause(paused); });
}

void Scene::SendQuit() {
  Broadcast("OnQuit", [](Script& script) { script.OnQuit(); });
}

}  // namespace engine
