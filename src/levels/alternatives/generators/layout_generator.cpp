/*
 * Deals in two passes that share the grid and the `remaining` pile; a card leaves the pile as it
 * enters the grid. Category cards go first, one to each non-empty column while they last. The open
 * slots are then filled column by column from the bottom up, each with the best scored of a few
 * random draws. The cards left over are shuffled into the stock, and `Describe` adds the stock
 * positions and the intended foundations.
 */
#include "levels/alternatives/generators/layout_generator.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "levels/alternatives/generators/deal_grid.h"

namespace tessera::LayoutGenerator {
namespace {

constexpr int kSamples = 12;
constexpr int kOtherCategoryScore = 30;
constexpr int kSecondInARowScore = -50;
constexpr int kThirdInARowScore = -1000;
constexpr int kCategoryCardPenalty = 10;
// A word of another category scores 30 to 39, a category card of another category 20 to 29, and a
// second card in a row at best -41. The noise stays below the smallest gap of 10, so it decides
// only between cards of the same kind.
constexpr int kScoreNoise = 10;

struct Streak {
  int category = kNone;
  int length = 0;
};

// Short messages of its own, checked before the grid adds its check of the card count.
void ValidateArguments(std::span<const int> tableauHeights,
                       std::span<const int> categoryWordCounts) {
  const auto isNegative = [](int number) { return number < 0; };
  if (tableauHeights.empty()) throw ArgumentError("tableauHeights is empty");
  if (categoryWordCounts.empty()) throw ArgumentError("categoryWordCounts is empty");
  if (std::ranges::any_of(tableauHeights, isNegative)) throw ArgumentError("negative height");
  if (std::ranges::any_of(categoryWordCounts, isNegative)) {
    throw ArgumentError("negative word count");
  }
}

// Returns the cards that are left.
Pile PlaceCategoryCards(DealGrid& grid, std::span<const int> wordCounts, engine::Random& rng) {
  std::vector<int> largestFirst = Indexes(grid.categoryCount());
  std::ranges::stable_sort(largestFirst, std::greater{}, [&](int c) { return wordCounts[c]; });

  Pile remaining = Indexes(grid.cardCount());
  auto category = largestFirst.begin();
  for (int column = 0; column < grid.columnCount() && category != largestFirst.end(); ++column) {
    const int height = grid.height(column);
    // Skipped before the iterator moves on, so an empty column does not use up a category.
    if (height == 0) continue;
    const int id = grid.categoryCard(*category++);
    // Picks a position in the top third, or in the top two slots if that is more: height 9 gives 6
    // to 8, height 4 gives 2 or 3, and height 1 gives 0.
    grid.Place(id, {column, rng.Next(std::max(0, height - std::max(2, height / 3)), height)});
    std::erase(remaining, id);
  }
  return remaining;
}

// The best of a few cards drawn at random.
int PickCardForColumn(const DealGrid& grid, const Pile& remaining, Streak streak,
                      engine::Random& rng) {
  const int count = static_cast<int>(remaining.size());
  // Stays `kNone` only for an empty pile, which the grid's check of the card count rules out while
  // slots are open.
  int best = kNone;
  int bestScore = std::numeric_limits<int>::min();
  for (int sample = 0; sample < std::min(kSamples, count); ++sample) {
    const int id = remaining[rng.Next(count)];
    int score = kOtherCategoryScore;
    if (grid.card(id).CategoryIndex == streak.category) {
      score = streak.length < 2 ? kSecondInARowScore : kThirdInARowScore;
    }
    if (grid.card(id).IsCategory) score -= kCategoryCardPenalty;
    score += rng.Next(kScoreNoise);
    if (score > bestScore) {
      best = id;
      bestScore = score;
    }
  }
  return best;
}

LayoutResult Describe(const tessera::LayoutResult& deal) {
  LayoutResult result{.Tableau = deal.Tableau, .Stock = deal.Stock};
  for (tessera::CardPlacement card : deal.Placements) {
    // Shares the foundations out in turn: with 4 columns, category 6 is meant for foundation 2.
    card.FoundationIndex = card.CategoryIndex % static_cast<int>(deal.Tableau.size());
    result.Placements.push_back({card, {card.CategoryIndex, card.IsCategory, card.WordIndex}});
  }
  // The stock holds ids, which index `Placements`; cards in the tableau keep `kNone`.
  for (int i = 0; i < std::ssize(deal.Stock); ++i) result.Placements[deal.Stock[i]].StockIndex = i;
  return result;
}

}  // namespace

std::string CardId::ToString() const {
  return IsCategory ? fmt::format("Cat[{}]", CategoryIndex)
                    : fmt::format("W[{}:{}]", CategoryIndex, WordIndex);
}

std::string CardPlacement::ToString() const {
  return fmt::format("{} -> T({},{}) S({}) F({})", Id.ToString(), TableauIndex, TableauPos,
                     StockIndex, FoundationIndex);
}

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      std::optional<int> seed) {
  ValidateArguments(tableauHeights, categoryWordCounts);
  DealGrid grid(tableauHeights, categoryWordCounts);
  engine::Random rng = CreateRng(seed);
  Pile remaining = PlaceCategoryCards(grid, categoryWordCounts, rng);

  std::vector<Streak> streaks(grid.columnCount());
  for (const Slot slot : grid.EmptySlots()) {
    Streak& streak = streaks[slot.column];
    const int id = PickCardForColumn(grid, remaining, streak, rng);
    std::erase(remaining, id);
    grid.Place(id, slot);
    const int category = grid.card(id).CategoryIndex;
    // The new length is worked out from the old streak before the assignment replaces it.
    streak = {category, category == streak.category ? streak.length + 1 : 1};
  }
  rng.Shuffle(remaining);
  return Describe(grid.Assemble(std::move(remaining)));
}

tessera::LayoutResult ToCommonLayout(const LayoutResult& layout) {
  // Copying into the base type drops `Id` and `StockIndex`.
  tessera::LayoutResult deal{
      {layout.Placements.begin(), layout.Placements.end()}, layout.Tableau, layout.Stock};
  // The intended foundation is cleared, as the card does not lie there.
  for (tessera::CardPlacement& card : deal.Placements) card.FoundationIndex = kNone;
  return deal;
}

}  // namespace tessera::LayoutGenerator
