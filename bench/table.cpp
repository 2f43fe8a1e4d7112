// What the table of the largest level costs in the real game: entering it, and drawing it.
#include <chrono>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "app/savedata/savedata.h"
#include "ecs/context.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "levels/level_extensions.h"

namespace tessera {
namespace {

constexpr int kLargestLevel = 335;
constexpr double kSettleSeconds = 3;

// The game at its main menu, with the level dealt and saved, so that entering runs no solver.
class Session : public HeadlessHost {
 public:
  Session() {
    EnableDrawing();
    Start();
    Await([] { return Context::Exists() && Context::Main().isGameLogicInitialized(); });
    RunFor(kSettleSeconds);
    Leave();
    GameSavedata& game = *Context::Main().gameSavedata().Value;
    game.tutorial.isActive = false;
    game.level = LevelExtensions::CreateWorldSavedata(Context::Main(), kLargestLevel);
  }

  // Gives the seconds that the frame took in which the table was built.
  double Enter() {
    using Clock = std::chrono::steady_clock;
    Context::Main().isContinue(true);
    std::chrono::duration<double> lastFrame{};
    Await([&, frameStart = Clock::now()]() mutable {
      lastFrame = Clock::now() - frameStart;
      frameStart = Clock::now();
      return !Context::Main().Select(Query::Card).entities().empty();
    });
    RunFor(kSettleSeconds);
    return lastFrame.count();
  }

  void Leave() {
    Context::Main().isExitLevel(true);
    Context::Main().isEnterMainMenu(true);
    RunFor(kSettleSeconds);
  }

 private:
  void Await(const std::function<bool()>& condition) {
    if (!RunUntil(condition)) throw std::runtime_error("The game is stuck");
  }
};

void EnterLargestLevel(benchmark::State& state) {
  Session session;
  for (auto _ : state) {
    state.SetIterationTime(session.Enter());
    session.Leave();
  }
}
BENCHMARK(EnterLargestLevel)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Nudging the camera has every pixel drawn again.
void DrawLargestLevel(benchmark::State& state) {
  Session session;
  session.Enter();
  SceneObject& camera = Camera::Main()->object();
  const auto draw = [&] {
    camera.localPosition({0.05f - camera.localPosition().x, 0, 0});
    session.Step();
    Graphics::Current().DrawFrame();
    // Reading waits for the rasteriser.
    Graphics::Current().device()->ReadWindow({0, 0}, {1, 1});
  };
  draw();
  for (auto _ : state) draw();
}
BENCHMARK(DrawLargestLevel)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessera
