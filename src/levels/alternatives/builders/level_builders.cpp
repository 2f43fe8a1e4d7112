/*
 * Turns a level id into saved state by way of different generators, mixers and checks. Most of the
 * builders hand Build a function that makes the layout; Build looks up the level, calls it and
 * converts the result into cards. The trial deal skips Build, as its table does not come from the
 * level. Where a solver runs here only for the log, its answer does not change the deal.
 */
#include "levels/alternatives/builders/level_builders.h"

#include <array>
#include <chrono>

#include "app/util/debug.h"
#include "levels/alternatives/generators/layout_generator_layered.h"
#include "levels/alternatives/generators/layout_generator_reverse_deal.h"
#include "levels/alternatives/mixers/layout_smart_mixer_v2.h"
#include "levels/alternatives/saved_cards/layout_generator_random2.h"
#include "levels/alternatives/saved_cards/layout_smart_mixer2.h"
#include "levels/level_dealer.h"
#include "levels/level_service.h"

namespace tessera::LevelExtensions {
namespace {

// The check of a reverse deal.
constexpr float kBudgetFactor = 1.4f;
constexpr int kBeamWidth = 30;
constexpr int kMaxNodes = 80'000;
constexpr double kTimeLimitSeconds = 1.5;

// The columns have 35 places in all against 83 words in fifteen categories, so at least 48 words
// cannot lie in them.
constexpr std::array kTrialHeights{5, 6, 7, 8, 9};
constexpr std::array kTrialWordCounts{3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 8, 8, 8, 8};
constexpr int kTrialRemixes = 10;

// `deal` takes the level and a span of its word counts and returns the layout. It must not keep
// the span, whose data need not outlive the call.
std::shared_ptr<LevelSavedata> Build(Context& context, int id, auto deal) {
  const LevelDesc* level = context.levelService().Value->GetLevelDesc(id);
  // An unknown id still gives a state, one with no cards and a limit of 0 moves.
  if (!level) return LevelDealer::CreateLevelSavedata(id, {}, 0);
  const LayoutResult layout = deal(*level, level->WordCounts());
  return LevelDealer::CreateLevelSavedata(id, LevelDealer::CreateCards(*level, layout),
                                          level->MovesLimit);
}

CardsLayout DealTrial() {
  CardsLayout layout = LayoutGeneratorRandom2::Generate(kTrialHeights, kTrialWordCounts,
                                                        {.ReservedCategoryCardsMax = 5});
  const LayoutSmartMixer2::Options options{{.VisibleCategoryCardsOnTop = 2,
                                            .MaxRunSameCategoryInStock = 2,
                                            .WindowSize = 14,
                                            .Attempts = 80,
                                            .GreedyStepLimit = 300}};
  // Taken after the generator has run, so the logged time covers the mixing alone. A steady clock
  // is not upset when the system time is set.
  const auto began = std::chrono::steady_clock::now();
  // Every round mixes the result of the one before, not the first deal. It stops at the first
  // layout that the greedy solver finishes; if ten rounds bring none, the last mix is used.
  for (int remix = 0; remix < kTrialRemixes; ++remix) {
    LayoutSmartMixer2::Mix mix = LayoutSmartMixer2::MixToGreedySolvable(layout, options);
    // Only the layout is moved out; the other members of `mix` are still read below.
    layout = std::move(mix.layout);
    Debug::Log("Remix greedySolved={}, steps={}", BoolText(mix.greedySolved), mix.greedySteps);
    if (mix.greedySolved) break;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - began;
  Debug::Log("time={}", elapsed.count());
  return layout;
}

}  // namespace

std::shared_ptr<LevelSavedata> CreateWorldSavedataWords3(Context& context, int id) {
  // The id is captured for the log alone.
  return Build(context, id, [id](const LevelDesc& level, std::span<const int> counts) {
    LayoutResult layout = LayoutGeneratorReverseDeal::Generate(level.TableauColumnWordsCount,
                                                               counts, {.Difficulty = 1});
    // The check allows more moves than the player gets: a limit of 33 gives 46.2, cut to 46.
    // "Solvable" in the log therefore does not mean solvable within `movesLimit`.
    const int budget = Truncate(static_cast<float>(level.MovesLimit) * kBudgetFactor);
    const auto steps = LayoutSolvabilitySolverFinal::IsSolvable(layout, counts, budget, kBeamWidth,
                                                                kMaxNodes, kTimeLimitSeconds);
    // With no solution found, the steps are logged as -1.
    Debug::Log("[LevelGen] level={}  solvable={}  steps={}  movesLimit={}", id,
               BoolText(steps.has_value()), steps.value_or(-1), level.MovesLimit);
    return layout;
  });
}

std::shared_ptr<LevelSavedata> CreateWorldSavedataWords4(Context& context, int id) {
  return Build(context, id, [](const LevelDesc& level, std::span<const int> counts) {
    const LayoutSmartMixerV2::Options options{LevelDealer::RemixOptions(level), /*Difficulty=*/0};
    // Holds the options and counts by reference, so it is good only until this function returns.
    // It passes on the mixed layout whether or not the greedy solver finished it, and leaves the
    // verdict to RemixUntilSolvable.
    const auto remix = [&](const LayoutResult& layout) {
      return LayoutSmartMixerV2::MixToGreedySolvable(layout, counts, options).layout;
    };
    return LevelDealer::RemixUntilSolvable(LevelDealer::FirstDeal(level), counts,
                                           LevelDealer::SolverBudget(level), remix);
  });
}

std::shared_ptr<LevelSavedata> CreateWorldSavedataWords5(Context& context, int id) {
  return Build(context, id, [](const LevelDesc& level, std::span<const int> counts) {
    LayoutResult layout =
        LayoutGeneratorLayered::Generate(level.TableauColumnWordsCount, counts, {.Difficulty = 1});
    // Uses the dealer's own budget and solver settings, not the constants at the top, so its
    // result is not directly comparable with that of the reverse deal.
    const auto steps = LevelDealer::Solve(layout, counts, LevelDealer::SolverBudget(level));
    Debug::BrightLog("layered solvable:{}  steps={}", BoolText(steps.has_value()),
                     steps.value_or(-1));
    return layout;
  });
}

std::shared_ptr<LevelSavedata> CreateWorldSavedataWords6(Context& context, int id) {
  // No solver runs, so nothing in the log tells whether this deal can be won.
  return Build(context, id, [](const LevelDesc& level, std::span<const int> counts) {
    return LayoutGeneratorLayered::Generate(level.TableauColumnWordsCount, counts,
                                            {.Difficulty = 0});
  });
}

std::shared_ptr<LevelSavedata> CreateWorldSavedataWords7(Context& context, int id) {
  // Forwards the call, so a change to the other builder changes this one as well.
  return CreateWorldSavedataWords6(context, id);
}

std::shared_ptr<LevelSavedata> CreateWorldSavedataImages2(Context& context, int inId) {
  // Dealt before the level is looked up: an unknown id gets a full table here too, with a limit of
  // 0 moves, where Build would give no cards.
  CardsLayout layout = DealTrial();
  const LevelDesc* level = context.levelService().Value->GetLevelDesc(inId);
  auto saved = LevelDealer::CreateLevelSavedata(inId, std::move(layout.cards),
                                                level ? level->MovesLimit : 0);
  saved->current.initials.clear();
  return saved;
}

// The ids are the layout's indices as decimal text, so word 12 becomes "12". A stock card keeps
// kNone as its `tableauIndex`.
void AddCard(std::vector<CardSavedata>& cards, const CardPlacement& placement) {
  const bool inStock = placement.TableauIndex == kNone;
  cards.push_back({.wordId = std::to_string(placement.WordIndex),
                   .categoryId = std::to_string(placement.CategoryIndex),
                   .index = inStock ? static_cast<int>(cards.size()) : placement.TableauPos,
                   .isInStock = inStock,
                   .isCategory = placement.IsCategory,
                   .tableauIndex = placement.TableauIndex});
}

}  // namespace tessera::LevelExtensions
