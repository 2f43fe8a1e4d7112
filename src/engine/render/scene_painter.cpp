/*
 * Turns the scene tree into draw calls in two phases. Collect walks the tree, handing an inherited
 * DrawState down by value so that siblings do not affect each other, and files each running
 * renderer under world or overlay. PaintWorld filters and sorts the world list for one camera
 * without changing it, so several cameras can share one Collect. PaintOverlay keeps the order of
 * the walk.
 */
#include "engine/render/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ScenePainter::Collect(const SceneObject& root) {
  _world.clear();
  _overlay.clear();
  Visit(root, {});
}

void ScenePainter::Visit(const SceneObject& object, DrawState state) {
  state.toWorld = state.toWorld * object.localToParent();
  // Modifiers get a pass of their own, so they affect the renderers of the same object whatever
  // the order of its scripts.
  for (const auto& script : object.scripts()) {
    if (RoleOf(*script) == Role::Modifier) static_cast<const DrawModifier&>(*script).Modify(state);
  }
  // This skips the whole subtree, so a modifier further down cannot bring it back.
  if (state.alpha <= 0) return;
  for (const auto& script : object.scripts()) {
    if (RoleOf(*script) != Role::Renderer) continue;
    (state.overlay ? _overlay : _world).push_back({static_cast<Renderer*>(script.get()), state});
  }
  for (const auto& child : object.children()) {
    if (child->activeSelf()) Visit(*child, state);
  }
}

ScenePainter::Role ScenePainter::RoleOf(const Script& script) {
  if (!script.isRunning()) return Role::None;
  const auto [known, isNew] = _roles.try_emplace(&typeid(script), Role::None);
  if (isNew && dynamic_cast<const Renderer*>(&script)) known->second = Role::Renderer;
  if (isNew && dynamic_cast<const DrawModifier*>(&script)) known->second = Role::Modifier;
  return known->second;
}

void ScenePainter::PaintWorld(const Camera& camera, DrawList& list) {
  const auto depth = [](const Item* item) { return item->state.toWorld.origin.z; };
  _sorted.clear();
  for (const Item& item : _world) {
    // The shift binds tighter than `&`: mask 5 sees layers 0 and 2.
    const bool seen = camera.cullingMask() >> item.renderer->object().layer() & 1;
    // A NaN depth would break the strict ordering that the sort requires.
    if (seen && !std::isnan(depth(&item))) _sorted.push_back(&item);
  }
  // Items lie in hierarchy order, so their addresses break ties; a stable sort would allocate.
  std::ranges::sort(_sorted, [&](const Item* a, const Item* b) {
    return depth(a) != depth(b) ? depth(a) > depth(b) : a < b;
  });
  const Affine worldToPixels = camera.worldToScreen();
  for (const Item* item : _sorted) Paint(*item, worldToPixels, list);
}

void ScenePainter::PaintOverlay(DrawList& list) const {
  for (const Item& item : _overlay) Paint(item, {}, list);
}

void ScenePainter::Paint(const Item& item, const Affine& worldToPixels, DrawList& list) {
  const auto& [renderer, state] = item;
  list.Begin({.toPixels = worldToPixels * state.toWorld,
              .alpha = state.alpha,
              .clip = state.clip ? std::optional(worldToPixels.Bounds(*state.clip)) : std::nullopt,
              .material = renderer->material().get(),
              .properties = &renderer->properties()});
  Guarded("drawing", [&] { item.renderer->Draw(list); });
}

}  // namespace engine
