// Fills a screen with the views of its items. Screens with items stay after they close, so this
// happens once, when the screen is first made.
#pragma once

#include <string_view>

#include "app/screens/context_extensions.h"
#include "app/view/entity_extensions.h"
#include "ecs/logic.h"

namespace tessera {

// `View` is the interface of the screen's script.
template <class View>
class ScreenSetupLogic : public ReactiveLogic {
 protected:
  ScreenSetupLogic(Context& context, const char* screenId)
      : ReactiveLogic(context, Query::UniqueView), _screenId(screenId) {}

  void AddItemView(Entity& item, const std::string& prefab, SceneObject& parent) {
    EntityExtensions::SetUiPrefab(item, _context, prefab, parent);
  }

 private:
  virtual void SetView(const View& view) = 0;

  bool Accept(const Entity& screen) final { return ContextExtensions::IsView(screen, _screenId); }

  void Handle(std::span<Entity* const> screens) final {
    if (const View* view = EntityExtensions::FindInView<View>(*screens.front())) SetView(*view);
  }

  std::string_view _screenId;
};

}  // namespace tessera
