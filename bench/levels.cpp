/*
 * Times the loading of the level database and the dealing of levels. The first makes a new factory
 * in every iteration; the second keeps one, turns each level into a deal, cards and savedata, and
 * gathers the processor times for its counters.
 */
#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/io/program_folder.h"
#include "engine/io/resources.h"
#include "levels/database/level_factory.h"
#include "levels/level_dealer.h"

namespace tessera {
namespace {

void LoadLevelDatabase(benchmark::State& state) {
  const engine::Resources resources(engine::AssetsFolder());
  for (auto _ : state) benchmark::DoNotOptimize(LevelFactory().GetLevelDesc(1));
}
BENCHMARK(LoadLevelDatabase)->Unit(benchmark::kMillisecond);

// Each iteration deals the next level, checks and remixes included; the counters are processor
// time.
void DealEveryLevel(benchmark::State& state) {
  const engine::Resources resources(engine::AssetsFolder());
  const engine::Entropy entropy(1);
  LevelFactory factory;
  // Asked for once beforehand, so that the first timed deal does not include loading.
  factory.GetLevelDesc(1);
  std::vector<double> times;
  for (auto _ : state) {
    const std::clock_t began = std::clock();
    // The number of times taken so far picks the level: 0 gives level 1, and after LoopEnd it
    // starts again at 1.
    const LevelDesc& level = *factory.GetLevelDesc(std::ssize(times) % LevelConstants::LoopEnd + 1);
    benchmark::DoNotOptimize(LevelDealer::CreateLevelSavedata(
        level.Id, LevelDealer::CreateCards(level, LevelDealer::Deal(level)), level.MovesLimit));
    times.push_back(1000.0 * static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC);
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["max_ms"] = times.back();
}
BENCHMARK(DealEveryLevel)->Iterations(10 * LevelConstants::LoopEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessera
