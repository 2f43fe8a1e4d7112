// What a frame costs on a crowded table: building the drawing, and rasterising it.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/frame_clock.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Vec2 kCardSize{3.3f, 4.6f};
constexpr Vec2 kTableSize{18.5f, 37};
constexpr int kColumns = 5;
constexpr int kHudImages = 16;

// As much work for each pixel as showing some regions of a picture.
constexpr const char* kMaskedShader = R"(
    uniform sampler2D _RegionTex;
    uniform float _Regions[16];
    void main() { fragColor = SpriteColor() * _Regions[int(texture(_RegionTex, vUv).r * 15.0)]; })";

// Fills a bitmap with a repeating pattern, red every 7 pixels across and green every 5 down: x = 9
// gives a red of 2/7. Each call makes a texture of its own, so sprites share one only where the
// same asset is passed on.
Asset<Sprite> MakeSprite(Vec2i size, float alpha) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.Set(x, y, {x % 7 / 7.f, y % 5 / 5.f, 0.5f, alpha});
  }
  bitmap.Premultiply();
  auto texture = std::make_shared<Texture>(size, PixelFormat::Rgba, Filter::Smooth);
  texture->Write({0, 0}, size, bitmap.bytes);
  return std::make_shared<Sprite>(Sprite{texture});
}

// Overlapping columns of cards, each a face, a picture over its shadow, and a badge.
class Table {
 public:
  explicit Table(int cards) {
    // The orthographic size is half the visible height, so 18.5 shows the whole table of 37 units.
    scene.Create("Camera").Add<Camera>().orthographicSize(kTableSize.y / 2);
    AddSprite(nullptr, MakeSprite({270, 540}, 1), {0, 0, 1}, kTableSize);
    _masked->shader->source = kMaskedShader;
    for (int i = 0; i < cards; ++i) {
      // Card 7 falls in row 1, column 2, which puts it at x = 0, y = 7.2, z = -1. Rows are 0.8
      // apart and cards 4.6 high, hence the overlap.
      const int row = i / kColumns;
      AddCard({(i % kColumns - 2) * 3.6f, 8 - row * 0.8f, -row});
    }
    for (int i = 0; i < kHudImages; ++i) {
      // Two lines of eight images, x running from -7 to 7 in steps of 2: image 9 lands at -5 in
      // the lower line.
      AddSprite(nullptr, MakeSprite({128, 128}, 0.9f), {i % 8 * 2 - 7, i < 8 ? 16 : -16, -300},
                Vec2(2.2f));
    }
  }

  FrameClock clock;
  Resources resources{std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"};
  Screen screen;
  Scene scene;

 private:
  void AddSprite(SceneObject* parent, Asset<Sprite> sprite, Vec3 position, Vec2 size) {
    auto& renderer = scene.Create("Sprite", parent).Add<SpriteRenderer>();
    renderer.object().localPosition(position);
    renderer.sprite(std::move(sprite));
    renderer.size(size);
  }

  void AddCard(Vec3 position) {
    SceneObject& card = scene.Create("Card");
    card.localPosition(position);
    AddSprite(&card, _face, {}, kCardSize);
    // Both quads use the same material and textures and differ only in their weights, 0.3 for the
    // shadow and 0.9 for the picture. The 16 entries match the array in the shader, whose index
    // runs from 0 to 15.
    for (const char* name : {"Shadow", "Piece"}) {
      auto& quad = scene.Create(name, &card).Add<MeshRenderer>();
      quad.size(kCardSize * 0.85f);
      quad.material(_masked);
      quad.properties().SetTexture("_MainTex", _picture->texture);
      quad.properties().SetTexture("_RegionTex", _face->texture);
      quad.properties().SetFloatArray("_Regions", std::vector(16, name[0] == 'S' ? 0.3f : 0.9f));
    }
    AddSprite(&card, _badge, {1, 1.8f, 0}, Vec2(0.9f));
  }

  Asset<Sprite> _face = MakeSprite({330, 460}, 0.95f);
  Asset<Sprite> _picture = MakeSprite({256, 356}, 1);
  Asset<Sprite> _badge = MakeSprite({96, 96}, 0.9f);
  Asset<Material> _masked = std::make_shared<Material>(Material{std::make_shared<Shader>()});
};

// No device is handed to Graphics here, so this times the building of the frame and the damage
// update without any rasterising.
void BuildFrame(benchmark::State& state) {
  const Table table(static_cast<int>(state.range()));
  Graphics graphics;
  DamageTracker damage;
  for (auto _ : state) benchmark::DoNotOptimize(damage.Update(graphics.BuildFrame()));
}
BENCHMARK(BuildFrame)->ArgName("cards")->Arg(100)->Unit(benchmark::kMicrosecond);

// Each frame nudges the object named `moved`.
void DrawFrame(benchmark::State& state, const char* moved) {
  const Table table(static_cast<int>(state.range()));
  // Comes before the device, which needs a current GL context to be created in.
  const OffscreenContext context(table.screen.size());
  Graphics graphics(CreateGlDevice());
  SceneObject& object = *table.scene.root().Find(moved);
  float step = 0.1f;
  const auto draw = [&] {
    // The step changes sign on each call, first -0.1 and then 0.1, so the object swings between
    // two places and never drifts off the table.
    object.localPosition(object.localPosition() + Vec3(step = -step, 0, 0));
    graphics.DrawFrame();
    // Reading waits for the rasteriser.
    graphics.device()->ReadWindow({0, 0}, {1, 1});
  };
  // Two untimed frames keep first-time work out of the results and bring the object back to where
  // it began.
  draw();
  draw();
  for (auto _ : state) draw();
}

// Processor time is summed over all threads of the process, while the real time decides how many
// iterations are run.
void OverAllThreads(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("cards")->MeasureProcessCPUTime()->UseRealTime();
  benchmark->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
}
// Moving the camera shifts everything in view, whereas moving a card shifts only that card and its
// children.
BENCHMARK_CAPTURE(DrawFrame, EverythingMoves, "Camera")->Apply(OverAllThreads);
BENCHMARK_CAPTURE(DrawFrame, OneCardMoves, "Card")->Apply(OverAllThreads);

}  // namespace
}  // namespace engine
