/*
 * Builds an instance of a template, links its proxy to an entity and records both path and proxy
 * on the entity. World and UI take separate routes: a world instance is placed by position and
 * rotation, a UI one goes under a parent, by default the main canvas. Once recorded, the proxy is
 * how `FindViewObject` gets from the entity to its scene object.
 */
#include "app/view/entity_extensions.h"

#include "app/util/debug.h"
#include "engine/scene/scene.h"

namespace tessera {

void EntityExtensions::SetPrefab(Entity& entity, Context& context, const std::string& path,
                                 const Placement& placement) {
  SceneObject* instance = InstantiatePrefab(path, placement);
  if (!instance) return Debug::Error("SetPrefab: prefab {} not found!", path);
  IViewProxy* proxy = instance->Get<IViewProxy>();
  if (!proxy) return Debug::Error("SetPrefab: view proxy not found in prefab {}!", path);

  // The id is set before linking, so views can read it in `Set`; the proxy is set after, so
  // whoever reacts to it finds the views linked.
  entity.SetPrefabId(path);
  proxy->Link(context, entity);
  instance->name(entity.name());
  entity.SetViewProxy(proxy);
}

void EntityExtensions::SetUiPrefab(Entity& entity, Context& context, const std::string& path) {
  const Handle<Entity> canvas = context.mainCanvasEntity();
  // Needs a linked `MainCanvas`, which stores the proxy read here.
  SetUiPrefab(entity, context, path, canvas->uiViewProxy().Value->GetSceneObject());
}

void EntityExtensions::SetUiPrefab(Entity& entity, Context& context, const std::string& path,
                                   SceneObject& parent) {
  HostViewProxy* proxy = InstantiateFromUiPrefabId(path, parent);
  if (!proxy) return Debug::Error("SetUiPrefab: prefab {} not found!", path);

  entity.SetPrefabId(path);
  proxy->object().SetActive(true);
  proxy->Link(context, entity);
  entity.SetUiViewProxy(proxy);
}

SceneObject* EntityExtensions::InstantiatePrefab(const std::string& path,
                                                 const Placement& placement) {
  SceneObject* instance = Scene::Current().Instantiate(path, placement.parent);
  if (!instance) return nullptr;
  instance->position(placement.position);
  // The placement's rotation is meant in the world, so the parent's share is taken off: 90 under a
  // parent turned by 30 leaves 60 locally.
  instance->localRotation(placement.rotation -
                          (placement.parent ? placement.parent->rotation() : 0));
  return instance;
}

SceneObject* EntityExtensions::InstantiateUiPrefab(const std::string& path, SceneObject& parent) {
  return Scene::Current().Instantiate(path, &parent);
}

HostViewProxy* EntityExtensions::InstantiateFromUiPrefabId(const std::string& path,
                                                           SceneObject& parent) {
  const SceneObject* instance = InstantiateUiPrefab(path, parent);
  return instance ? instance->Get<HostViewProxy>() : nullptr;
}

SceneObject* EntityExtensions::FindViewObject(const Entity& entity) {
  // The UI proxy wins if the entity has both.
  const Handle<IViewProxy> proxy = entity.hasUiViewProxy() ? entity.uiViewProxy().Value
                                   : entity.hasViewProxy() ? entity.viewProxy().Value
                                                           : nullptr;
  return proxy ? &proxy->GetSceneObject() : nullptr;
}

SceneObject* UiEntityExtensions::InstantiatePrefab(const std::string& path, SceneObject& parent) {
  return EntityExtensions::InstantiateUiPrefab(path, parent);
}

// Only creates the instance; it shows the entity once the caller links the proxy.
HostViewProxy* UiEntityExtensions::InstantiateFromPrefabId(const Entity& entity,
                                                           SceneObject& parent) {
  if (!entity.hasPrefabId()) return nullptr;
  return EntityExtensions::InstantiateFromUiPrefabId(entity.prefabId().Value, parent);
}

}  // namespace tessera
