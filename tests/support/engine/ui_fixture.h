#pragma once

#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "support/engine/scene_fixture.h"

namespace engine {

// A canvas on a screen of the reference size, so that one unit is one pixel, and fingers for it.
class UiFixture : public SceneFixture {
 protected:
  UiFixture() { canvas.Add<Canvas>(); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      input.BeginFrame();
      events.Process();
      Step(1.f / 60);
    }
  }

  SceneObject& Show(std::string json) { return InstantiateJson(std::move(json), &canvas); }

  // What the canvas draws now.
  const Drawing& Paint() {
    _list.Reset(screen.size(), {});
    ScenePainter painter;
    painter.Collect(scene.root());
    painter.PaintOverlay(_list);
    return _list.drawing();
  }

  // Of the object of that name, in screen pixels: left, bottom, right, top.
  Vec4 Edges(std::string_view name) const {
    const auto corners = canvas.Find(name)->Require<RectTransform>().worldCorners();
    return glm::round(Vec4(Vec2(corners[0]), Vec2(corners[2])));
  }

  void Tap(Vec2 position) { Swipe(position, position); }
  void Swipe(Vec2 from, Vec2 to) {
    input.Press(0, from);
    input.Release(0, to);
    Frames(3);
  }

  Screen screen{Canvas::kReferenceSize};
  Input input;
  EventSystem events;
  SceneObject& canvas = scene.Create("Canvas");

 private:
  DrawList _list;
};

}  // namespace engine

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ')';
}

}  // namespace glm
