// Walks the active scene once and has its renderers draw, in the order in which they are seen.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

class ScenePainter {
 public:
  // Finds the renderers. They are borrowed, so the scene must stay as it is until they are painted.
  void Collect(const SceneObject& root);

  void PaintWorld(const Camera& camera, DrawList& list);
  void PaintOverlay(DrawList& list) const;

 private:
  enum class Role { None, Renderer, Modifier };

  struct Item {
    Renderer* renderer;
    DrawState state;
  };

  void Visit(const SceneObject& object, DrawState state);
  Role RoleOf(const Script& script);
  static void Paint(const Item& item, const Affine& worldToPixels, DrawList& list);

  std::vector<Item> _world;
  std::vector<Item> _overlay;
  std::vector<const Item*> _sorted;
  // Spares two failing casts for each script of each frame.
  std::unordered_map<const std::type_info*, Role> _roles;
};

}  // namespace engine
