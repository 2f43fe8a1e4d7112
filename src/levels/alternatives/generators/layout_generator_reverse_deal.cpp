/*
 * Writes down a full order of play and then deals it from the last step to the first. `PlayOrder`
 * makes the sequence, `StockSteps` marks the steps whose cards go to the stock, and `ChooseColumn`
 * finds a column for the others. Columns fill from the bottom and the stock is drawn from its
 * back, so in both the early steps end up within reach first.
 */
#include "levels/alternatives/generators/layout_generator_reverse_deal.h"

#include <algorithm>

#include "levels/alternatives/generators/deal_grid.h"

namespace tessera::LayoutGeneratorReverseDeal {
namespace {

// No more categories run at once than there are foundations.
Pile PlayOrder(const DealGrid& grid, std::span<const int> order, float difficulty,
               engine::Random& rng) {
  // The running categories, oldest first, then those not yet started. Each is played from its back.
  std::vector<Pile> queues;
  for (const int category : order) {
    Pile& queue = queues.emplace_back(grid.ShuffledWords(category, rng));
    std::ranges::reverse(queue);
    // The category card goes to the back, so it is played before its words.
    queue.push_back(grid.categoryCard(category));
  }

  Pile sequence;
  for (int running = 0; !queues.empty();) {
    // Once as many categories run as there are columns, only the running ones at the front may be
    // chosen.
    const int choices = running < grid.columnCount() ? static_cast<int>(queues.size()) : running;
    const bool strays = choices > 1 && difficulty > 0 && rng.NextDouble() < difficulty;
    auto queue = queues.begin() + (strays ? rng.Next(choices) : 0);
    if (const auto firstPending = queues.begin() + running; queue >= firstPending) {
      // Moves the chosen category to the end of the running ones and keeps the others in order:
      // pending A, B, C with C chosen become C, A, B.
      std::rotate(firstPending, queue, queue + 1);
      queue = firstPending;
      ++running;
    }
    sequence.push_back(queue->back());
    queue->pop_back();
    if (queue->empty()) {
      queues.erase(queue);
      --running;
    }
  }
  return sequence;
}

// Marks evenly spaced steps of the play order, each pushed back by up to one spacing.
std::vector<bool> StockSteps(int steps, int stockSize, float difficulty, engine::Random& rng) {
  std::vector<bool> marked(steps, stockSize == steps);
  // Both extremes are already marked correctly, and a stock of 0 must not reach the division.
  if (stockSize == 0 || stockSize == steps) return marked;
  const double spacing = static_cast<double>(steps) / stockSize;
  for (int i = 0; i < stockSize; ++i) {
    // With 12 steps and 4 stock cards the spacing is 3, giving steps 0, 3, 6 and 9. At difficulty
    // 1 a draw of 0.9 pushes step 6 back by 2, to 8.
    int step = static_cast<int>(spacing * i);
    if (difficulty > 0) step += static_cast<int>(spacing * rng.NextDouble() * difficulty);
    step = std::min(step, steps - 1);
    while (marked[step] && step + 1 < steps) ++step;
    marked[step] = true;
  }
  return marked;
}

// `kNone` when the tableau is full.
int ChooseColumn(const DealGrid& grid, std::span<const int> filled, int home, float difficulty,
                 engine::Random& rng) {
  const auto isFull = [&](int column) { return filled[column] == grid.height(column); };
  // The home column is kept with probability 1 - `difficulty`. At 0 no random number is drawn, and
  // a card leaves home only when that column is full.
  if (difficulty < 1 && !isFull(home) && (difficulty == 0 || rng.NextDouble() >= difficulty)) {
    return home;
  }
  std::vector<int> open = Indexes(grid.columnCount());
  std::erase_if(open, isFull);
  return open.empty() ? kNone : open[rng.Next(static_cast<int>(open.size()))];
}

}  // namespace

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      const Options& options) {
  DealGrid grid(tableauHeights, categoryWordCounts);
  engine::Random rng = CreateRng(options.Seed);
  const float difficulty = ClampDifficulty(options.Difficulty);
  const std::vector<int> order = ShuffledIndexes(grid.categoryCount(), rng);
  const Pile sequence = PlayOrder(grid, order, difficulty, rng);

  std::vector<int> homes(order.size());
  for (int rank = 0; rank < std::ssize(order); ++rank)
    homes[order[rank]] = rank % grid.columnCount();
  // The grid is still untouched, so its empty slots are all its slots.
  const int stockSize = grid.cardCount() - static_cast<int>(grid.EmptySlots().size());
  const std::vector<bool> toStock = StockSteps(grid.cardCount(), stockSize, difficulty, rng);

  Pile stock;
  std::vector<int> filled(grid.columnCount());
  for (int step = grid.cardCount() - 1; step >= 0; --step) {
    const int id = sequence[step];
    const int home = homes[grid.card(id).CategoryIndex];
    // At most `stockSize` steps are marked, so enough cards are left to fill every slot, as
    // `Assemble` requires.
    const int column = toStock[step] ? kNone : ChooseColumn(grid, filled, home, difficulty, rng);
    if (column == kNone) {
      stock.push_back(id);
    } else {
      grid.Place(id, {column, filled[column]++});
    }
  }
  PartialShuffle(stock, difficulty, rng);
  return grid.Assemble(std::move(stock));
}

}  // namespace tessera::LayoutGeneratorReverseDeal
