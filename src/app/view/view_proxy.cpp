/*
 * Gathers the views under an object, links them to an entity, and undoes this when the entity is
 * marked `Destroyed`.
 */
#include "app/view/view_proxy.h"

namespace tessera {

REGISTER_SCRIPT(HostViewProxy);
REGISTER_SCRIPT(GameHostViewProxy);
REGISTER_SCRIPT(UiHostViewProxy);

void HostViewProxy::Link(Context& context, Entity& entity) {
  // Reset on every link, so a caller that wants the object kept must say so after `Link`.
  _destroysSceneObject = true;
  _views.clear();
  CollectViews(object());
  for (const Handle<IView>& view : _views) view->Link(context, entity);
  entity.OnDestroyed({*this, &HostViewProxy::Cleanup}).AddTo(_subsCollector);
}

void HostViewProxy::Cleanup() {
  _subsCollector.CancelAll();
  for (const Handle<IView>& view : std::exchange(_views, {})) {
    if (view) view->Unlink();
  }
  if (_destroysSceneObject) object().Destroy();
}

void HostViewProxy::CollectViews(const SceneObject& from) {
  for (const auto& script : from.scripts()) {
    if (auto* view = dynamic_cast<IView*>(script.get())) _views.emplace_back(view);
  }
  for (const auto& child : from.children()) {
    const auto* proxy = child->Get<HostViewProxy>();
    // A child that keeps its views is skipped with all that is below it; the starting object
    // itself is not asked.
    if (!proxy || !proxy->_keepsViewsToItself) CollectViews(*child);
  }
}

}  // namespace tessera
