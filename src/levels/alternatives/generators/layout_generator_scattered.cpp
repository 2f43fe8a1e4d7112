/*
 * Sorts the cards by a key that blends two orders, then deals them into the slots row by row from
 * the highest position. The cards that find no slot form the stock, which continues the same
 * order.
 */
#include "levels/alternatives/generators/layout_generator_scattered.h"

#include <algorithm>

#include "levels/alternatives/generators/deal_grid.h"

namespace tessera::LayoutGeneratorScattered {
namespace {

// Too small to do more than break ties.
constexpr double kKeyNoise = 0.01;

Pile DealingOrder(const DealGrid& grid, int mostWords, float difficulty, engine::Random& rng) {
  const std::vector<int> order = ShuffledIndexes(grid.categoryCount(), rng);
  std::vector<float> keys(grid.cardCount());
  for (int rank = 0; rank < grid.categoryCount(); ++rank) {
    const Pile& cards = grid.cardsOf(order[rank]);
    for (int i = 0; i < std::ssize(cards); ++i) {
      // With at most 4 words, rank 2 and card 1 give 5 * 2 + 1 = 11 here; with 6 categories, the
      // interleaved key is 2 + 6 * 1 = 8. Difficulty 0.5 blends them to 9.5. The factor
      // `mostWords` + 1 keeps the groups from overlapping.
      const float grouped = (mostWords + 1.f) * rank + i;
      const float interleaved = rank + static_cast<float>(grid.categoryCount()) * i;
      keys[cards[i]] = difficulty * grouped + (1 - difficulty) * interleaved +
                       static_cast<float>(rng.NextDouble() * kKeyNoise);
    }
  }
  Pile cards = Indexes(grid.cardCount());
  std::ranges::stable_sort(cards, {}, [&](int id) { return keys[id]; });
  return cards;
}

std::vector<Slot> SlotsHighestFirst(const DealGrid& grid, engine::Random& rng) {
  std::vector<Slot> slots;
  for (int position = grid.tallest() - 1; position >= 0; --position) {
    for (const int column : ShuffledIndexes(grid.columnCount(), rng)) {
      // Positions count from the bottom, so a shorter column joins in later: with heights 3 and 5,
      // positions 4 and 3 exist only in the second.
      if (grid.height(column) > position) slots.push_back({column, position});
    }
  }
  return slots;
}

}  // namespace

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      const Options& options) {
  DealGrid grid(tableauHeights, categoryWordCounts);
  engine::Random rng = CreateRng(options.Seed);
  // The grid must be built first: its constructor rejects an empty list, for which `max` is
  // undefined.
  const Pile cards = DealingOrder(grid, std::ranges::max(categoryWordCounts),
                                  ClampDifficulty(options.Difficulty), rng);
  Pile stock = grid.Fill(SlotsHighestFirst(grid, rng), cards);
  // The stock is drawn from its back, so the next card in the order has to come last.
  std::ranges::reverse(stock);
  return grid.Assemble(std::move(stock));
}

}  // namespace tessera::LayoutGeneratorScattered
