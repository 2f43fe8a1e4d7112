// Every generator, mixer and solver on the same levels. `solved` is the share of the deals that a
// solver cleared: the one being measured, or else the game's.
#include <array>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/io/program_folder.h"
#include "engine/io/resources.h"
#include "levels/alternatives/generators/layout_generator.h"
#include "levels/alternatives/generators/layout_generator_chained.h"
#include "levels/alternatives/generators/layout_generator_difficulty.h"
#include "levels/alternatives/generators/layout_generator_layered.h"
#include "levels/alternatives/generators/layout_generator_reverse_deal.h"
#include "levels/alternatives/generators/layout_generator_scattered.h"
#include "levels/alternatives/generators/layout_generator_smart_mix.h"
#include "levels/alternatives/mixers/brim_stock_tools.h"
#include "levels/alternatives/mixers/layout_smart_mixer_v2.h"
#include "levels/alternatives/solvers/solver_category_count.h"
#include "levels/alternatives/solvers/solver_fast.h"
#include "levels/alternatives/solvers/solver_frugal.h"
#include "levels/alternatives/solvers/solver_path.h"
#include "levels/database/level_factory.h"
#include "levels/level_dealer.h"

namespace tessera {
namespace {

// Serves both as the number of samples and as the number of timed iterations, so that result i
// always belongs to sample i.
constexpr int kSamples = 100;
// With 100 samples a step of 4 picks levels 4, 8, 12 and so on up to 400.
constexpr int kLevelStep = 4;
// Those of the game's check, for the solver that has no defaults.
constexpr int kBeamWidth = 50;
constexpr int kMaxNodes = 250'000;

// One level with the inputs that the variants share, worked out beforehand so that a variant is
// timed on its own work alone. Mixers start from `firstDeal` and most solvers judge it alone, so
// their results can be compared.
struct Sample {
  LevelDesc level;
  std::vector<int> heights;
  std::vector<int> counts;
  int budget;
  LayoutResult firstDeal;
};

// The static is filled on the first call and shared by every benchmark after that. `resources` and
// `entropy` are not passed to anything; they only stay alive while the levels are loaded and
// dealt.
const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = [] {
    const engine::Resources resources(engine::AssetsFolder());
    const engine::Entropy entropy(1);
    LevelFactory factory;
    std::vector<Sample> all;
    for (int i = 1; i <= kSamples; ++i) {
      // The sample keeps its own copy of the level, because the factory is gone once the lambda
      // returns.
      const LevelDesc& level = *factory.GetLevelDesc(i * kLevelStep);
      all.push_back({level, level.TableauColumnWordsCount, level.WordCounts(),
                     LevelDealer::SolverBudget(level), LevelDealer::FirstDeal(level)});
    }
    return all;
  }();
  return samples;
}

// A solver's answer counts as it is, while the overload below puts a deal through the game's
// solver with the budget of its sample. The type that a variant returns chooses between them.
bool IsSolved(const Sample&, bool answer) { return answer; }
bool IsSolved(const Sample& sample, const LayoutResult& layout) {
  return LevelDealer::Solve(layout, sample.counts, sample.budget).has_value();
}

// `variant` takes a sample and gives a deal or a solver's answer.
void Register(const std::string& name, auto variant) {
  // Captures the variant by copy, since the benchmark runs long after Register has returned.
  const auto run = [variant](benchmark::State& state) {
    // Fetched before the timed loop, or the first benchmark to run would also pay for building all
    // the samples.
    const std::vector<Sample>& samples = Samples();
    // Made after Samples() has returned, so it never overlaps with the one in there, and made anew
    // for each run.
    const engine::Entropy entropy(2);
    std::vector<decltype(variant(samples[0]))> results;
    // The number of results so far is the index of the next sample: 0 in the first iteration, 99
    // in the hundredth.
    for (auto _ : state) results.push_back(variant(samples[results.size()]));
    // The deals are checked after the loop, so the solver's time is not charged to a generator or
    // mixer. If 87 of the 100 pass, the counter shows 0.87.
    int solved = 0;
    for (int i = 0; i < kSamples; ++i) solved += IsSolved(samples[i], results[i]);
    state.counters["solved"] = static_cast<double>(solved) / kSamples;
  };
  // The fixed iteration count is essential: left to choose its own, the library could run past the
  // last sample. Process time also counts the work of any threads that a variant starts.
  benchmark::RegisterBenchmark(("Variant/" + name).c_str(), run)
      ->Iterations(kSamples)
      ->MeasureProcessCPUTime()
      ->Unit(benchmark::kMillisecond);
}

// Registers the variant twice, at difficulty 0 and at difficulty 1, the names ending in "/easy"
// and "/hard".
void RegisterAtBothEnds(const std::string& name, auto variant) {
  Register(name + "/easy", [variant](const Sample& s) { return variant(s, 0.f); });
  Register(name + "/hard", [variant](const Sample& s) { return variant(s, 1.f); });
}

// `Options` is deduced from the third parameter of the function passed in, so one template serves
// generators that each have their own options type. Options other than the difficulty keep their
// defaults.
template <class Options>
void RegisterGenerator(const std::string& name,
                       LayoutResult (*generate)(std::span<const int>, std::span<const int>,
                                                const Options&)) {
  RegisterAtBothEnds(name, [generate](const Sample& s, float difficulty) {
    return generate(s.heights, s.counts, {.Difficulty = difficulty});
  });
}

void RegisterGenerators() {
  Register("GeneratorRandom", [](const Sample& s) { return LevelDealer::FirstDeal(s.level); });
  Register("Generator", [](const Sample& s) {
    return ToCommonLayout(LayoutGenerator::Generate(s.heights, s.counts));
  });
  Register("GeneratorSmartMix", [](const Sample& s) {
    // This generator takes the three settings as separate arguments, so they are read from a
    // default set of the mixer's options.
    const LayoutSmartMixer::Options usual;
    return LayoutGeneratorSmartMix::Generate(s.heights, s.counts, {},
                                             usual.VisibleCategoryCardsOnTop,
                                             usual.MaxRunSameCategoryInStock, usual.WindowSize);
  });
  RegisterGenerator("GeneratorChained", LayoutGeneratorChained::Generate);
  RegisterGenerator("GeneratorParallel", LayoutGeneratorParallel::Generate);
  RegisterGenerator("GeneratorScattered", LayoutGeneratorScattered::Generate);
  RegisterGenerator("GeneratorLayered", LayoutGeneratorLayered::Generate);
  RegisterGenerator("GeneratorReverseDeal", LayoutGeneratorReverseDeal::Generate);
  // Needs a lambda of its own, because it also takes the level's move limit and its result wraps
  // the layout.
  RegisterAtBothEnds("GeneratorDifficulty", [](const Sample& s, float difficulty) {
    return *LayoutGeneratorDifficulty::Generate(
                s.heights, s.counts, {.Difficulty = difficulty, .MovesLimit = s.level.MovesLimit})
                .layout;
  });
}

void RegisterMixers() {
  Register("SmartMixer", [](const Sample& s) {
    return LayoutSmartMixer::MixToGreedySolvable(s.firstDeal, s.counts,
                                                 LevelDealer::RemixOptions(s.level))
        .layout;
  });
  RegisterAtBothEnds("SmartMixerV2", [](const Sample& s, float difficulty) {
    const LayoutSmartMixerV2::Options options{LevelDealer::RemixOptions(s.level), difficulty};
    return LayoutSmartMixerV2::MixToGreedySolvable(s.firstDeal, s.counts, options).layout;
  });
  Register("BrimStockTools", [](const Sample& s) {
    // The tools change the layout in place, so they get a copy and the shared sample stays as it
    // was. Their return value is not used: the check after the loop decides whether the deal
    // counts as solved.
    LayoutResult layout = s.firstDeal;
    BrimStockTools::TryMakeSolvable(layout, s.counts, {}, s.budget, s.budget, kBeamWidth,
                                    kMaxNodes);
    return layout;
  });
}

void RegisterSolvers() {
  // Makes the same call that checks the deals of generators and mixers, so this is also the cost
  // of one such check.
  Register("SolverFinal", [](const Sample& s) { return IsSolved(s, s.firstDeal); });
  Register("SolverFinal_Stats", [](const Sample& s) {
    return LayoutSolvabilitySolverFinal_Stats::IsSolvable(s.firstDeal, s.counts, s.budget,
                                                          kBeamWidth, kMaxNodes, true, s.budget)
        .Solvable;
  });
  // Some solvers return an optional and some a bool; has_value() reduces the former to the yes or
  // no that IsSolved passes through.
  Register("Solver", [](const Sample& s) {
    return LayoutSolvabilitySolver::IsSolvable(s.firstDeal, s.counts, s.budget).has_value();
  });
  Register("Solver2", [](const Sample& s) {
    return LayoutSolvabilitySolver2::IsSolvable(s.firstDeal, s.counts, s.budget);
  });
  Register("SolverFast", [](const Sample& s) {
    return LayoutSolvabilitySolverFast::IsSolvable(s.firstDeal, s.counts, s.budget).has_value();
  });
  Register("SolverFast2", [](const Sample& s) {
    return LayoutSolvabilitySolverFast2::IsSolvable(s.firstDeal, s.counts, s.budget).has_value();
  });
  Register("SolverFast2/parallel", [](const Sample& s) {
    // The three further deals are made inside the timed call, so their cost is part of the result.
    // All four come from one level, which lets them share its counts and budget.
    const std::array deals{s.firstDeal, LevelDealer::FirstDeal(s.level),
                           LevelDealer::FirstDeal(s.level), LevelDealer::FirstDeal(s.level)};
    return LayoutSolvabilitySolverFast2::IsSolvableParallel(deals, s.counts, s.budget).has_value();
  });
  Register("SolverV2", [](const Sample& s) {
    return LayoutSolvabilitySolverV2::IsSolvable(s.firstDeal, s.counts, s.budget).has_value();
  });
}

// Initialising this constant registers everything before main starts, in time for the library to
// find the benchmarks. Nothing reads its value.
[[maybe_unused]] const bool kRegistered = [] {
  RegisterGenerators();
  RegisterMixers();
  RegisterSolvers();
  return true;
}();

}  // namespace
}  // namespace tessera
