/*
 * Deals a layout's cards anew, keeping the column heights, until a greedy playout solves the
 * result or the attempts run out. An attempt shuffles each category's cards into a pile, sets some
 * category cards aside for the tops of columns, fills the tableau and then the stock. These steps
 * share the same piles and take cards out of them, so their order matters: the stock gets whatever
 * the earlier ones left. When no attempt is solved, the one that came furthest is returned.
 */
#include "levels/deal/layout_smart_mixer.h"

#include <algorithm>
#include <limits>

#include "levels/solver/solvability.h"

namespace tessera::LayoutSmartMixer {
namespace {

constexpr int kSmallestStockWindow = 6;

// Ranks failed playouts by completed categories, then by what remains, then by steps. Two
// categories, 10 remaining and 50 steps give 2,000,000 - 10,000 - 50 = 1,989,950. The sum is 64
// bits wide because 2,148 categories would already overflow an `int`.
std::int64_t Progress(const GreedySolvabilityCheck::Playout& playout) {
  return std::int64_t{1'000'000} * playout.completedCats - 1'000 * playout.remaining -
         playout.steps;
}

}  // namespace

Mix MixToGreedySolvable(const LayoutResult& input, std::span<const int> categoryWordCounts,
                        const Options& opt) {
  const std::vector<int> heights = ColumnHeights(input);
  // The lambda borrows `heights`, which is still alive for each attempt because they all run
  // before this call returns.
  return MixToGreedySolvable(input, categoryWordCounts, opt, [&](engine::Random& rng) {
    return MixOnce(input, heights, categoryWordCounts, rng, opt.VisibleCategoryCardsOnTop,
                   opt.MaxRunSameCategoryInStock, opt.WindowSize);
  });
}

Mix MixToGreedySolvable(const LayoutResult& input, std::span<const int> categoryWordCounts,
                        const Options& opt,
                        const std::function<LayoutResult(engine::Random&)>& mixOnce) {
  if (input.Placements.empty()) throw ArgumentError("Empty layout.");
  ValidateCardIds(input);
  engine::Random master = CreateRng(opt.Seed);
  Mix best;
  // Starting from the lowest value makes the first failed attempt the best so far, so the result
  // is not left without a layout.
  auto bestProgress = std::numeric_limits<std::int64_t>::min();
  // At least one attempt is made, even when the options ask for none.
  for (int attempt = 0; attempt < std::max(1, opt.Attempts); ++attempt) {
    // Each attempt has its own generator, so the number of draws one makes does not shift the
    // attempts after it.
    engine::Random rng(master.NextBits());
    LayoutResult layout = mixOnce(rng);
    const auto playout =
        GreedySolvabilityCheck::TrySolveGreedy(layout, categoryWordCounts, opt.GreedyStepLimit);
    if (playout.solved) return {std::move(layout), playout.steps, true};
    // A tie keeps the earlier attempt.
    if (Progress(playout) > bestProgress) {
      bestProgress = Progress(playout);
      best = {std::move(layout), playout.steps, false};
    }
  }
  return best;
}

LayoutResult MixOnce(const LayoutResult& input, std::span<const int> tableauHeights,
                     std::span<const int> categoryWordCounts, engine::Random& rng,
                     int visibleCategoryCardsOnTop, int maxRunSameCategoryInStock, int windowSize) {
  std::vector<Pile> perCat =
      ShuffleByCategory(input, static_cast<int>(categoryWordCounts.size()), rng);
  // The top cards must leave `perCat` before a stream is built on it, or they would be dealt a
  // second time.
  const std::vector<Pile> tops =
      TakeTopCards(input, tableauHeights, perCat, visibleCategoryCardsOnTop, rng);
  LayoutResult layout = DealTableau(
      input, tableauHeights, tops,
      {perCat, input, rng, kTableauMaxRun, std::max(kSmallestTableauWindow, windowSize)});
  // A new stream starts with no run and an empty window, so the tableau's picks do not weigh on
  // the stock. The caller's run limit applies here only; the tableau has a fixed one.
  DealStock(layout, {perCat, input, rng, maxRunSameCategoryInStock,
                     std::max(kSmallestStockWindow, windowSize)});
  return layout;
}

std::vector<Pile> ShuffleByCategory(const LayoutResult& input, int categoryCount,
                                    engine::Random& rng) {
  std::vector<Pile> perCat = CardsByCategory(input, categoryCount);
  for (Pile& pile : perCat) rng.Shuffle(pile);
  return perCat;
}

// Gives up to `count` columns one category card each, from different categories, and removes those
// cards from `perCat`. Columns without a card get an empty pile.
std::vector<Pile> TakeTopCards(const LayoutResult& input, std::span<const int> tableauHeights,
                               std::vector<Pile>& perCat, int count, engine::Random& rng) {
  const int columnCount = static_cast<int>(tableauHeights.size());
  std::vector<int> categories = ShuffledIndexes(static_cast<int>(perCat.size()), rng);
  categories.resize(std::clamp<int>(count, 0, std::min(tableauHeights.size(), perCat.size())));
  std::vector<int> columns = ShuffledIndexes(columnCount, rng);
  // Columns of height 0 have no room for a top card. Dropping them can leave fewer columns than
  // chosen categories.
  std::erase_if(columns, [&](int column) { return tableauHeights[column] <= 0; });

  std::vector<Pile> tops(columnCount);
  auto column = columns.begin();
  for (const int category : categories) {
    // Tested before the card is extracted, since a card taken without a column to put it on would
    // be lost.
    if (column == columns.end()) break;
    const int card =
        ExtractFirst(perCat[category], [&](int id) { return input.Placements[id].IsCategory; });
    // A category without a category card uses up no column; the next category gets it.
    if (card != kNone) tops[*column++] = {card};
  }
  return tops;
}

LayoutResult DealTableau(const LayoutResult& input, std::span<const int> tableauHeights,
                         std::span<const Pile> tops, InterleaveStream stream) {
  // The copied placements still hold the old places. They are overwritten as the cards are dealt
  // here and in `DealStock`.
  LayoutResult layout{input.Placements, std::vector<Pile>(tableauHeights.size())};
  for (int column = 0; column < std::ssize(tableauHeights); ++column) {
    // Leaves room for the top cards: a column of height 5 with one of them takes four from the
    // stream, and the top card goes on last.
    for (int left = tableauHeights[column]; left > std::ssize(tops[column]); --left) {
      const int card = stream.Next();
      if (card == kNone) throw LayoutError("Stream ended while filling tableau.");
      PlaceToTableau(layout, card, column);
    }
    for (const int card : tops[column]) PlaceToTableau(layout, card, column);
  }
  return layout;
}

void DealStock(LayoutResult& layout, InterleaveStream stream) {
  for (int card = stream.Next(); card != kNone; card = stream.Next()) PlaceToStock(layout, card);
  // By now each card should lie in exactly one pile; this throws if one was lost or dealt twice on
  // the way.
  ValidateAllCardsUsed(layout);
}

// Removes the first match and keeps the others in order, so the pile stays shuffled as it was;
// `kNone` means that nothing matched.
int ExtractFirst(Pile& list, const std::function<bool(int)>& pred) {
  const auto found = std::ranges::find_if(list, pred);
  if (found == list.end()) return kNone;
  const int id = *found;
  list.erase(found);
  return id;
}

}  // namespace tessera::LayoutSmartMixer
