// Gives an entity its view: an instance of the template at a resource path. A missing template is
// logged and leaves the entity as it was.
#pragma once

#include <string>

#include "app/view/view_proxy.h"

namespace tessera {

namespace EntityExtensions {

// Where an instance goes in the world.
struct Placement {
  Vec3 position{0};
  float rotation = 0;
  SceneObject* parent = nullptr;
};

void SetPrefab(Entity& entity, Context& context, const std::string& path,
               const Placement& placement = {});

// Under the main canvas.
void SetUiPrefab(Entity& entity, Context& context, const std::string& path);
void SetUiPrefab(Entity& entity, Context& context, const std::string& path, SceneObject& parent);

// These bind nothing, and give null for a missing template or proxy.
SceneObject* InstantiatePrefab(const std::string& path, const Placement& placement);
SceneObject* InstantiateUiPrefab(const std::string& path, SceneObject& parent);
HostViewProxy* InstantiateFromUiPrefabId(const std::string& path, SceneObject& parent);

// The root of the entity's view, in the world or in the UI; null when it has none.
SceneObject* FindViewObject(const Entity& entity);

// The first script or interface `T` in the entity's view, or null.
template <class T>
T* FindInView(const Entity& entity) {
  const SceneObject* view = FindViewObject(entity);
  return view ? view->GetInChildren<T>() : nullptr;
}

}  // namespace EntityExtensions

namespace UiEntityExtensions {

SceneObject* InstantiatePrefab(const std::string& path, SceneObject& parent);
// Null for an entity without `PrefabId`.
HostViewProxy* InstantiateFromPrefabId(const Entity& entity, SceneObject& parent);

}  // namespace UiEntityExtensions

}  // namespace tessera
