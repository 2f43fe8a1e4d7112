// What the table of the largest level costs in the real game at 540 x 1080: entering it, one frame
// of a drag, drawing it whole, and the memory that many levels in a row leave behind.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/savedata/savedata.h"
#include "ecs/context.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "levels/level_extensions.h"
#include "play/cards/card_queries.h"

namespace tessera {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kLargestLevel = 335;
constexpr double kSettleSeconds = 3;
constexpr double kBriefSettleSeconds = 1;
constexpr int kDragFrames = 3000;
constexpr int kLevelsInARow = 200;

// Seconds of a frame with the quantile `q` of all that were taken.
double Quantile(std::vector<double> frames, double q) {
  std::ranges::sort(frames);
  return frames.at(static_cast<std::size_t>(q * static_cast<double>(frames.size() - 1)));
}

void ReportFrames(benchmark::State& state, const std::vector<double>& frames) {
  state.counters["median_ms"] = Quantile(frames, 0.5) * 1e3;
  state.counters["p99_ms"] = Quantile(frames, 0.99) * 1e3;
  state.counters["slowest_ms"] = Quantile(frames, 1) * 1e3;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  statm >> pages >> pages;
  return pages * 4096 / (1024.0 * 1024.0);
}

// The game at its main menu, drawing for real, with the level dealt and saved as it would be on
// the way in.
class Session : public HeadlessHost {
 public:
  Session() {
    EnableDrawing();
    Start();
    Await([] { return Context::Exists() && Context::Main().isGameLogicInitialized(); });
    // The menu is drawn as it would be on screen, so that no level is the first thing ever drawn.
    RunDrawn(kSettleSeconds);
    TutorialSavedata& tutorial = Context::Main().gameSavedata().Value->tutorial;
    tutorial.isActive = false;
    tutorial.isMeetJokerShown = true;
  }

  // Deals `level` afresh, which runs the solver as the game does, so that entering does not.
  void Prepare(int level, double settleSeconds = kSettleSeconds) {
    Leave(settleSeconds);
    Context::Main().gameSavedata().Value->level =
        LevelExtensions::CreateWorldSavedata(Context::Main(), level);
  }

  // Gives the seconds of the slowest frame, drawing included, from the tap on "Continue" until the
  // table has come to rest.
  double Enter(double settleSeconds = kSettleSeconds) {
    Context::Main().isContinue(true);
    double slowest = 0;
    const auto frame = [&] {
      const Clock::time_point start = Clock::now();
      Step();
      Draw();
      slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
    };
    for (int frames = FramesIn(30); Context::Main().Select(Query::Card).entities().empty();) {
      if (--frames < 0) throw std::runtime_error("The game is stuck");
      frame();
    }
    for (int frames = FramesIn(settleSeconds); frames > 0; --frames) frame();
    return slowest;
  }

  void Leave(double settleSeconds = kSettleSeconds) {
    Context::Main().isExitLevel(true);
    Context::Main().isEnterMainMenu(true);
    RunDrawn(settleSeconds);
  }

  void RunDrawn(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
      Step();
      Draw();
    }
  }

  void Draw() {
    Graphics::Current().DrawFrame();
    // Reading waits for the rasteriser.
    Graphics::Current().device()->ReadWindow({0, 0}, {1, 1});
  }

  Vec2 ToScreen(Vec2 world) const { return Camera::Main()->WorldToScreen(world); }

 private:
  static int FramesIn(double seconds) { return static_cast<int>(seconds / kFrameSeconds); }

  void Await(const std::function<bool()>& condition) {
    if (!RunUntil(condition)) throw std::runtime_error("The game is stuck");
  }
};

void EnterLargestLevel(benchmark::State& state) {
  Session session;
  for (auto _ : state) {
    state.PauseTiming();
    session.Prepare(kLargestLevel);
    state.ResumeTiming();
    const double slowest = session.Enter();
    state.SetIterationTime(slowest);
    state.counters["slowest_ms"] = std::max(state.counters["slowest_ms"].value, slowest * 1e3);
  }
}
BENCHMARK(EnterLargestLevel)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Holds the top card of the longest column and sways it over the table, one frame an iteration:
// the game's logic and views, and the list of what to draw; with `rasterise`, the drawing too.
void DragOnLargestLevel(benchmark::State& state, bool rasterise) {
  Session session;
  session.Prepare(kLargestLevel);
  session.Enter();
  Context& context = Context::Main();
  using namespace CardExtensions;
  const Entities columns = GetTableaus(context);
  const auto height = [&](Entity* column) {
    return GetTableauCardsSortedByIndex(context, *column).size();
  };
  const Entity& column = **std::ranges::max_element(columns, std::less{}, height);
  const Entity& card = *GetTableauCardsSortedByIndex(context, column).back();
  const Vec2 grip = card.position().Value + Vec2(0, card.size().Value.y / 2 - 0.2f);
  session.Press(session.ToScreen(grip));

  std::vector<double> frames;
  frames.reserve(kDragFrames);
  float phase = 0;
  for (auto _ : state) {
    phase += 0.05f;
    const Vec2 sway{4 * std::sin(phase), 6 * std::sin(phase * 0.37f)};
    const Clock::time_point start = Clock::now();
    session.MoveTo(session.ToScreen(grip + sway));
    if (rasterise) {
      session.Draw();
    } else {
      benchmark::DoNotOptimize(&Graphics::Current().BuildFrame());
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    frames.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  if (context.Select(Query::Drag).entities().empty()) {
    state.SkipWithError("The card was not being dragged");
  }
  ReportFrames(state, frames);
}
BENCHMARK_CAPTURE(DragOnLargestLevel, LogicViewsAndDrawList, false)
    ->UseManualTime()
    ->Iterations(kDragFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DragOnLargestLevel, WholeFrame, true)
    ->UseManualTime()
    ->Iterations(kDragFrames)
    ->Unit(benchmark::kMillisecond);

// Nudging the camera has every pixel drawn again.
void DrawLargestLevel(benchmark::State& state) {
  Session session;
  session.Prepare(kLargestLevel);
  session.Enter();
  SceneObject& camera = Camera::Main()->object();
  const auto draw = [&] {
    camera.localPosition({0.05f - camera.localPosition().x, 0, 0});
    session.Step();
    session.Draw();
  };
  draw();
  for (auto _ : state) draw();
}
BENCHMARK(DrawLargestLevel)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// Enters and leaves levels 2 onwards, each freshly dealt, and reports the resident memory after the
// first, after half of them and after all.
void MemoryOverManyLevels(benchmark::State& state) {
  for (auto _ : state) {
    Session session;
    for (int level = 2; level < 2 + kLevelsInARow; ++level) {
      session.Prepare(level, kBriefSettleSeconds);
      session.Enter(kBriefSettleSeconds);
      if (level == 2) state.counters["first_MB"] = ResidentMegabytes();
      if (level == 1 + kLevelsInARow / 2) state.counters["half_MB"] = ResidentMegabytes();
    }
    session.Leave();
    state.counters["last_MB"] = ResidentMegabytes();
  }
}
BENCHMARK(MemoryOverManyLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessera
