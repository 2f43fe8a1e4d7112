/*
 * Builds a deal for a level and turns it into the records that the game saves. `Deal` makes a
 * first layout and hands it to `RemixUntilSolvable`, which has the solver check it and replaces it
 * until one passes or the remixes run out. `CreateCards` then joins the chosen layout with the
 * level's description, and `CreateLevelSavedata` takes over those cards and numbers them. No state
 * is kept between calls.
 */
#include "levels/level_dealer.h"

#include <algorithm>
#include <limits>

#include "app/util/debug.h"
#include "app/util/object_copy.h"
#include "levels/deal/layout_generator_random.h"
#include "levels/solver/solvability.h"

namespace tessera::LevelDealer {
namespace {

constexpr double kBudgetFactor = 1.4;
constexpr int kBeamWidth = 50;
constexpr int kMaxNodes = 250'000;
constexpr double kNoTimeLimit = 0;
constexpr int kMaxRemixes = 10;
constexpr float kUpperHalfChance = 0.01F;

bool Check(const LayoutResult& layout, std::span<const int> categoryWordCounts, int budget) {
  const std::optional<int> steps = Solve(layout, categoryWordCounts, budget);
  Debug::BrightLog("solvable:{}", BoolText(steps.has_value()));
  Debug::Log("steps={}", steps.value_or(-1));
  return steps.has_value();
}

}  // namespace

// The product is clamped while it is still a double, because casting a value that an int cannot
// hold is undefined. The cast drops the fraction: a limit of 33 gives 46.2 and so 46 moves.
int SolverBudget(const LevelDesc& level) {
  return static_cast<int>(
      std::clamp<double>(level.MovesLimit * kBudgetFactor, 0, std::numeric_limits<int>::max()));
}

LayoutResult FirstDeal(const LevelDesc& level) {
  return LayoutGeneratorRandom::Generate(level.TableauColumnWordsCount, level.WordCounts(),
                                         std::nullopt, true, kUpperHalfChance,
                                         LayoutGeneratorRandom::kNoReservationLimit);
}

// Without a time limit the answer does not depend on how fast the host runs.
std::optional<int> Solve(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                         int budget) {
  return LayoutSolvabilitySolverFinal::IsSolvable(layout, categoryWordCounts, budget, kBeamWidth,
                                                  kMaxNodes, kNoTimeLimit);
}

LayoutSmartMixer::Options RemixOptions(const LevelDesc& level) {
  return {.VisibleCategoryCardsOnTop = 1,
          .MaxRunSameCategoryInStock = 1,
          .WindowSize = 14,
          .Attempts = 80,
          .GreedyStepLimit = SolverBudget(level)};
}

LayoutResult RemixUntilSolvable(LayoutResult layout, std::span<const int> categoryWordCounts,
                                int budget,
                                const std::function<LayoutResult(const LayoutResult&)>& remix) {
  int tries = 1;
  // The check runs before the count is tested, so ten remixes mean eleven checks, and `tries` ends
  // at 11 whether the last layout passes or fails.
  for (; !Check(layout, categoryWordCounts, budget) && tries <= kMaxRemixes; ++tries) {
    layout = remix(layout);
  }
  Debug::Log("tries={}", tries);
  return layout;
}

LayoutResult Deal(const LevelDesc& level) {
  const std::vector<int> counts = level.WordCounts();
  const LayoutSmartMixer::Options options = RemixOptions(level);
  return RemixUntilSolvable(
      FirstDeal(level), counts, SolverBudget(level), [&](const LayoutResult& layout) {
        return LayoutSmartMixer::MixToGreedySolvable(layout, counts, options).layout;
      });
}

std::vector<CardSavedata> CreateCards(const LevelDesc& level, const LayoutResult& layout) {
  std::vector<CardSavedata> cards;
  for (const CardPlacement& card : layout.Placements) {
    const CategoryDesc& category = level.Categories.at(card.CategoryIndex);
    // A category card has no word, so its image id stays empty.
    const WordDesc* word = card.IsCategory ? nullptr : &category.Words.at(card.WordIndex);
    cards.push_back({.wordId = std::to_string(card.WordIndex),
                     .imageId = word && word->IsImage ? word->Id : "",
                     .categoryId = std::to_string(category.CategoryWord.ImageIndex),
                     .index = card.TableauPos,
                     .isInStock = card.TableauIndex == kNone,
                     .isCategory = card.IsCategory,
                     .tableauIndex = card.TableauIndex,
                     .isPopulate = true,
                     .cardIndexInCategory = card.WordIndex});
  }
  // Stock cards get their place in the stock as index: for a stock of 7, 2 card 7 gets 0 and card
  // 2 gets 1. An id finds its record because `cards` was filled in the order of the placements.
  for (int index = 0; const int id : layout.Stock) cards.at(id).index = index++;
  return cards;
}

std::shared_ptr<LevelSavedata> CreateLevelSavedata(int id, std::vector<CardSavedata> cards,
                                                   int remainingMoves) {
  auto level = std::make_shared<LevelSavedata>();
  level->id = id;
  level->current = {.remainingMoves = remainingMoves, .cards = std::move(cards)};
  // The id is set before the clone, so a card and its copy in `initials` carry the same one.
  for (int uniqueId = 0; CardSavedata & card : level->current.cards) {
    card.uniqueId = uniqueId++;
    level->current.initials.push_back(ObjectCopyExtension::Clone(card));
  }
  return level;
}

}  // namespace tessera::LevelDealer
