/*
 * Deals one category to each depth, from the top down, until categories or depths run out. Words
 * that do not fit in their row are set aside by layer and join the unused categories in a pool
 * that plugs the remaining holes from the bottom up. The rest of the pool is the stock.
 */
#include "levels/alternatives/generators/layout_generator_layered.h"

#include <algorithm>
#include <ranges>

#include "levels/alternatives/generators/deal_grid.h"

namespace tessera::LayoutGeneratorLayered {
namespace {

// Returns the words that found no column.
Pile DealLayer(DealGrid& grid, int category, int depth, int rotation, engine::Random& rng) {
  std::vector<Slot> row;
  for (int column = 0; column < grid.columnCount(); ++column) {
    if (grid.height(column) > depth) row.push_back(grid.AtDepth(column, depth));
  }
  // The remainder is needed because deep rows are shorter: if 5 of 7 columns reach this depth,
  // rotation 6 puts the card in the second of them. The row is never empty, as the caller stops at
  // the tallest column.
  std::ranges::rotate(row, row.begin() + rotation % std::ssize(row));
  grid.Place(grid.categoryCard(category), row.front());

  const std::span beside = std::span(row).subspan(1);
  rng.Shuffle(beside);
  return grid.Fill(beside, grid.ShuffledWords(category, rng));
}

}  // namespace

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      const Options& options) {
  DealGrid grid(tableauHeights, categoryWordCounts);
  engine::Random rng = CreateRng(options.Seed);
  const std::vector<int> order = ShuffledIndexes(grid.categoryCount(), rng);
  const std::vector<int> rotations = ShuffledIndexes(grid.columnCount(), rng);

  const int layers = std::min(grid.categoryCount(), grid.tallest());
  std::vector<Pile> leftOver;
  for (int depth = 0; depth < layers; ++depth) {
    // A shuffled list of rotations moves the category card from layer to layer; with 4 columns,
    // depth 4 repeats the rotation of depth 0.
    const int rotation = rotations[depth % grid.columnCount()];
    leftOver.push_back(DealLayer(grid, order[depth], depth, rotation, rng));
  }

  Pile pool;
  for (const int category : std::span(order).subspan(layers)) {
    Append(pool, grid.ShuffledWords(category, rng));
    pool.push_back(grid.categoryCard(category));
  }
  rng.Shuffle(pool);
  // The top layer's words come last: they are drawn first, and are the last to plug a hole.
  for (const Pile& words : std::views::reverse(leftOver)) Append(pool, words);
  Pile stock = grid.Fill(grid.EmptySlotsLowestFirst(), pool);

  // The difficulty has played no part until here, so deals with the same seed differ only by these
  // last shuffles. Cards stay in their column or in the stock.
  const float difficulty = ClampDifficulty(options.Difficulty);
  for (int column = 0; column < grid.columnCount(); ++column) {
    PartialShuffle(grid.column(column), difficulty, rng);
  }
  PartialShuffle(stock, difficulty, rng);
  return grid.Assemble(std::move(stock));
}

}  // namespace tessera::LayoutGeneratorLayered
