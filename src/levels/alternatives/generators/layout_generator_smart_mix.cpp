/*
 * Deals with the helpers of the mixer, starting from a fresh set of cards instead of an existing
 * layout. Some category cards are reserved for column tops, then one interleaved stream fills the
 * tableau and a second one the stock. `perCat` is shared by the reservation and both streams, so
 * these steps must keep their order.
 */
#include "levels/alternatives/generators/layout_generator_smart_mix.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "levels/deal/layout_smart_mixer.h"

namespace tessera::LayoutGeneratorSmartMix {
namespace {

using namespace LayoutSmartMixer;

constexpr InterleaveBias kBias{.categoryCardBonus = 0, .pilesInSight = 256};

void Validate(std::span<const int> heights, std::span<const int> wordCounts) {
  if (heights.empty()) throw ArgumentError("Need at least 1 tableau column.");
  if (wordCounts.empty()) throw ArgumentError("Need at least 1 category.");
  if (std::ranges::min(heights) < 0) throw ArgumentError("Negative tableau height.");
  // Summed in 64 bits, so that large heights cannot overflow before the comparison. As many slots
  // as cards is allowed.
  const auto slots = std::accumulate(heights.begin(), heights.end(), std::int64_t{0});
  if (const int total = EstimateTotalCards(wordCounts); total < slots) {
    throw ArgumentError(
        fmt::format("Not enough cards: tableauSlots={} > totalCards={}", slots, total));
  }
}

// Unlike in the mixer, an empty column uses up its turn.
std::vector<Pile> ReserveTopCards(const LayoutResult& cards, std::span<const int> heights,
                                  std::vector<Pile>& perCat, int count, engine::Random& rng) {
  const std::vector<int> categories = ShuffledIndexes(static_cast<int>(perCat.size()), rng);
  const std::vector<int> columns = ShuffledIndexes(static_cast<int>(heights.size()), rng);
  const auto isCategory = [&](int id) { return cards.Placements[id].IsCategory; };
  std::vector<Pile> tops(heights.size());
  // Pairs the two shuffled lists, so no category and no column is used twice. With a count of 2
  // and one of the two drawn columns empty, a single card is reserved.
  for (int i = 0; i < count && i < std::ssize(categories) && i < std::ssize(columns); ++i) {
    if (heights[columns[i]] > 0)
      tops[columns[i]] = {ExtractFirst(perCat[categories[i]], isCategory)};
  }
  return tops;
}

InterleaveStream BuildInterleavedStream(std::vector<Pile>& perCat, const LayoutResult& cards,
                                        engine::Random& rng, int maxRun, int windowSize) {
  // Runs for each of the two streams, so the piles are shuffled again before the stock is dealt.
  for (Pile& pile : perCat) rng.Shuffle(pile);
  return {perCat, cards, rng, maxRun, windowSize, kBias};
}

}  // namespace

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      std::optional<int> seed, int visibleCategoryCardsOnTop,
                      int maxRunSameCategoryInStock, int windowSize) {
  Validate(tableauHeights, categoryWordCounts);
  // One generator serves all the steps, so adding or moving a random draw changes the deal that a
  // seed gives.
  engine::Random rng = CreateRng(seed);
  const LayoutResult cards = CreateUndealtLayout(0, categoryWordCounts);
  std::vector<Pile> perCat =
      ShuffleByCategory(cards, static_cast<int>(categoryWordCounts.size()), rng);
  const std::vector<Pile> tops =
      ReserveTopCards(cards, tableauHeights, perCat, visibleCategoryCardsOnTop, rng);

  // The tableau has a lower bound on its window and a run limit of its own; `windowSize` and
  // `maxRunSameCategoryInStock` apply unchanged to the stock.
  const int tableauWindow = std::max(kSmallestTableauWindow, windowSize);
  LayoutResult layout =
      DealTableau(cards, tableauHeights, tops,
                  BuildInterleavedStream(perCat, cards, rng, kTableauMaxRun, tableauWindow));
  DealStock(layout,
            BuildInterleavedStream(perCat, cards, rng, maxRunSameCategoryInStock, windowSize));
  return layout;
}

}  // namespace tessera::LayoutGeneratorSmartMix
