// The script at the root of a template that ties the template's views to an entity. From then on
// the entity owns the instance: marking it `Destroyed` removes the scene objects.
#pragma once

#include <vector>

#include "app/view/host_view.h"

namespace tessera {

class IViewProxy {
 public:
  virtual SceneObject& GetSceneObject() const = 0;
  virtual bool DestorySceneObjectOnCleanup() const = 0;
  virtual void DestorySceneObjectOnCleanup(bool value) = 0;
  virtual void Link(Context& context, Entity& entity) = 0;

 protected:
  ~IViewProxy() = default;
};

class HostViewProxy : public Script, public IViewProxy {
 public:
  SceneObject& GetSceneObject() const override { return object(); }
  bool DestorySceneObjectOnCleanup() const override { return _destroysSceneObject; }
  void DestorySceneObjectOnCleanup(bool value) override { _destroysSceneObject = value; }

  // Links every view on this object and below it, inactive ones included, in hierarchy order.
  void Link(Context& context, Entity& entity) override;
  void Cleanup();

  // Makes the proxies above this one leave its views alone.
  void KeepViewsToItself() { _keepsViewsToItself = true; }

 private:
  void CollectViews(const SceneObject& from);

  std::vector<Handle<IView>> _views;
  SubscriptionCollector _subsCollector;
  bool _destroysSceneObject = true;
  bool _keepsViewsToItself = false;
};

// For templates in the world.
class GameHostViewProxy final : public HostViewProxy {};
// For templates under a canvas.
class UiHostViewProxy final : public HostViewProxy {};

}  // namespace tessera
