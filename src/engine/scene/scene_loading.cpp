/*
 * Treats a scene as a template instance directly below the root, marked by a `LoadedScene` script
 * that records its path. Adding is immediate; loading and unloading are routines that doom the old
 * objects and wait for their handles to turn null, and a load adds the new scene after that.
 */
#include "engine/scene/scene_loading.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine::SceneLoading {
namespace {

struct KeptAcrossLoads final : Script {};
REGISTER_SCRIPT(KeptAcrossLoads);

struct LoadedScene final : Script {
  std::string path;
};
REGISTER_SCRIPT(LoadedScene);

SceneObject& FindLoaded(const std::string& name) {
  for (const auto& object : Scene::Current().root().children()) {
    const auto* scene = object->Get<LoadedScene>();
    // With "levels/cave" loaded, "levels/cave" and "cave" both match, but "ave" does not, because
    // of the slash.
    if (scene && (scene->path == name || scene->path.ends_with("/" + name))) return *object;
  }
  throw std::invalid_argument("The scene \"" + name + "\" is not loaded");
}

Routine Remove(std::vector<Handle<SceneObject>> objects) {
  for (const Handle<SceneObject>& object : objects) {
    if (object) object->Destroy();
  }
  // Waits only after all are doomed, so that they can go together.
  for (const Handle<SceneObject>& object : objects) {
    while (object) co_await NextFrame();
  }
}

}  // namespace

SceneObject* Add(const std::string& path) {
  SceneObject* top = Scene::Current().Instantiate(path);
  if (top) top->Add<LoadedScene>().path = path;
  return top;
}

// Takes the path by value, since the routine outlives the call.
Routine Load(std::string path, bool additive) {
  if (!Resources::Current().Load<Template>(path)) {
    throw std::invalid_argument("There is no scene \"" + path + "\"");
  }
  std::vector<Handle<SceneObject>> leaving;
  for (const auto& object : Scene::Current().root().children()) {
    if (!additive && !object->Get<KeptAcrossLoads>()) leaving.emplace_back(object.get());
  }
  const Routine removal = Remove(std::move(leaving));
  co_await removal;
  Add(path);
}

// Not a coroutine itself, so a wrong name throws at the call, not at the first step.
Routine Unload(std::string name) { return Remove({&FindLoaded(name)}); }

void KeepAcrossLoads(SceneObject& object) { object.Add<KeptAcrossLoads>(); }

}  // namespace engine::SceneLoading
