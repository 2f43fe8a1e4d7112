/*
 * Both generators run `DealChains` and differ only in the share of words laid above each category
 * card. Shuffled categories are dealt to the columns in turn, and each column is filled from its
 * top with its chain. Categories beyond the quota and cards that overrun a column go to the stock,
 * which then plugs the holes under short chains.
 */
#include "levels/alternatives/generators/layout_generator_chained.h"

#include <cmath>

#include "levels/alternatives/generators/deal_grid.h"

namespace tessera {
namespace {

// Grows evenly from 1 to the number that places every category: 10 categories on 4 columns give 1,
// 2 and 3 at difficulties 0, 0.5 and 1.
int CategoriesPerColumn(const DealGrid& grid, float difficulty) {
  const float most = std::ceil(static_cast<float>(grid.categoryCount()) / grid.columnCount());
  return std::max(1, RoundHalfToEven(difficulty * (most - 1) + 1));
}

// `coveringShare` of each category's words lie above its category card.
LayoutResult DealChains(DealGrid grid, std::optional<int> seed, float difficulty,
                        float coveringShare) {
  engine::Random rng = CreateRng(seed);
  const std::vector<int> order = ShuffledIndexes(grid.categoryCount(), rng);
  const int chained =
      std::min(grid.categoryCount(), CategoriesPerColumn(grid, difficulty) * grid.columnCount());

  Pile stock;
  for (const int category : std::span(order).subspan(chained))
    Append(stock, grid.cardsOf(category));

  for (int column = 0; column < grid.columnCount(); ++column) {
    Pile chain;
    // With 4 columns and 8 chained categories, column 1 takes ranks 1 and 5.
    for (int rank = column; rank < chained; rank += grid.columnCount()) {
      Pile link = grid.ShuffledWords(order[rank], rng);
      const int covering = RoundHalfToEven(coveringShare * static_cast<float>(link.size()));
      // The front of the chain ends up on top, so a share of 0.5 puts 3 of 6 words above the card.
      link.insert(link.begin() + covering, grid.categoryCard(order[rank]));
      Append(chain, link);
    }
    Append(stock, grid.FillDownwards(column, 0, chain));
  }

  // Each card is by now in the grid or in the stock, so the stock can fill every hole.
  if (const std::vector<Slot> empty = grid.EmptySlots(); !empty.empty()) {
    rng.Shuffle(stock);
    stock = grid.Fill(empty, stock);
  }
  rng.Shuffle(stock);
  return grid.Assemble(std::move(stock));
}

}  // namespace

LayoutResult LayoutGeneratorChained::Generate(std::span<const int> tableauHeights,
                                              std::span<const int> categoryWordCounts,
                                              const Options& options) {
  const float difficulty = ClampDifficulty(options.Difficulty);
  return DealChains({tableauHeights, categoryWordCounts}, options.Seed, difficulty, 0);
}

// The difficulty serves twice, so at 0 this deals the same as the chained generator for the same
// seed.
LayoutResult LayoutGeneratorParallel::Generate(std::span<const int> tableauHeights,
                                               std::span<const int> categoryWordCounts,
                                               const Options& options) {
  const float difficulty = ClampDifficulty(options.Difficulty);
  return DealChains({tableauHeights, categoryWordCounts}, options.Seed, difficulty, difficulty);
}

}  // namespace tessera
