// What a screen full of UI costs each frame: at rest, and when something changes its size.
#include <benchmark/benchmark.h>

#include "engine/core/frame_clock.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// A canvas with one vertical list of 100 horizontal rows of 4 images, so 400 images under two
// levels of layout groups.
struct LongList {
  static constexpr int kRows = 100;
  static constexpr int kImagesInARow = 4;

  LongList() {
    canvas.Add<Canvas>();
    list.Add<VerticalLayoutGroup>();
    for (int i = 0; i < kRows; ++i) {
      SceneObject& row = scene.Create("Row", &list);
      row.Add<HorizontalLayoutGroup>();
      for (int j = 0; j < kImagesInARow; ++j) scene.Create("Icon", &row).Add<Image>();
    }
  }

  FrameClock clock;
  Screen screen;
  Scene scene;
  // These references are taken from `scene`, so they must stay declared after it, and `list` after
  // `canvas`, its parent.
  SceneObject& canvas = scene.Create("Canvas");
  SceneObject& list = scene.Create("List", &canvas);
};

void UiAtRest(benchmark::State& state) {
  LongList ui;
  for (auto _ : state) ui.scene.Update(UpdatePhase::Late);
}
BENCHMARK(UiAtRest);

void UiLaidOutAgain(benchmark::State& state) {
  LongList ui;
  for (auto _ : state) {
    // Without this the list would stay as it was laid out and the loop would measure the same as
    // UiAtRest.
    RectTransform::Of(ui.list).InvalidateLayout();
    ui.scene.Update(UpdatePhase::Late);
  }
}
BENCHMARK(UiLaidOutAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
