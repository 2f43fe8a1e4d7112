// Scripts that turn parts of a template into entities of their own.
#include "app/view/view_proxy.h"

namespace tessera {
namespace {

// Gives each listed proxy an entity, which lives as long as this view is linked.
class ConvertChildProxiesToUiEntities final : public HostView {
  void Fields(FieldList& field) override { field("ChildProxies", _childProxies); }

  void OnCreate() override {
    for (const auto& proxy : _childProxies) proxy->KeepViewsToItself();
  }

  void Set() override {
    for (const auto& proxy : _childProxies) {
      Entity& child = _context->CreateEntity("Entity");
      _childEntities.emplace_back(&child);
      proxy->Link(*_context, child);
      proxy->DestorySceneObjectOnCleanup(false);
    }
  }

  void Remove() override {
    for (const auto& proxy : _childProxies) proxy->Cleanup();
    for (const auto& child : std::exchange(_childEntities, {})) {
      if (child) child->isDestroyed(true);
    }
  }

  std::vector<Handle<HostViewProxy>> _childProxies;
  std::vector<Handle<Entity>> _childEntities;
};
REGISTER_SCRIPT(ConvertChildProxiesToUiEntities);

// Does its work once, when it is created, and then leaves its object.
class ConvertToEntitySceneScript : public Script {
  virtual void Convert() = 0;

  void OnCreate() override {
    Convert();
    Destroy();
  }
};

class ConvertToUiEntity final : public ConvertToEntitySceneScript {
  void Convert() override {}
};
REGISTER_SCRIPT(ConvertToUiEntity);

}  // namespace
}  // namespace tessera
