/*
 * Records one renderer into a draw list of its own, and reduces a drawing to the distinct pairs of
 * colour and shader among its vertices.
 */
#include "support/engine/drawn.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace engine {

Drawing DrawnBy(Renderer& renderer) {
  DrawList list;
  list.Reset(Screen::Current().size(), {});
  // Stands in for a painter: the renderer's own transform, material and properties apply, and
  // nothing from its parents' painting.
  list.Begin({.toPixels = renderer.object().localToWorld(),
              .material = renderer.material().get(),
              .properties = &renderer.properties()});
  renderer.Draw(list);
  return list.drawing();
}

std::set<VertexLook> LooksOf(const Drawing& drawing) {
  std::set<VertexLook> looks;
  for (const Drawing::Batch& batch : drawing.batches) {
    for (const Drawing::Vertex& vertex : batch.vertices.Of(drawing.vertices)) {
      looks.insert({vertex.color, batch.shader.get()});
    }
  }
  return looks;
}

}  // namespace engine
