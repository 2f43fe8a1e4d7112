/*
 * Reorders the stock of a deal until a solver check passes and leaves the tableau alone.
 * `TryMakeSolvable` has `BuildSmartStock` rebuild the stock, choosing one category after another,
 * and then `MixStockInPlace` improve it by random swaps that `ScoreStock` judges. Choosing and
 * scoring both walk the stock in draw order and feed a `DrawHistory`, so they share one notion of
 * runs and recent repeats.
 */
#include "levels/alternatives/mixers/brim_stock_tools.h"

#include <algorithm>
#include <limits>
#include <map>

namespace tessera::BrimStockTools {
namespace {

// Choosing the next category; the lowest cost wins.
constexpr int kCostNoise = 7;
// One recent draw outweighs all the rest: gains and noise come to at most 40 + 20 + 6 = 66, so
// they only decide between categories with equal recent counts.
constexpr int kRepeatCost = 100;
constexpr int kEarlyCategoryCardGain = 40;
constexpr int kLoneCategoryCardGain = 20;

// Scoring a whole stock.
constexpr int kRunPenalty = 2000;
constexpr int kRepeatPenalty = 150;
constexpr int kLatePenalty = 15;

// The categories drawn so far.
class DrawHistory {
 public:
  explicit DrawHistory(const MixConfig& config)
      : _window(std::max(1, config.WindowSize)),
        _maxRun(std::max(1, config.MaxRunSameCategoryInStock)) {}

  int draws() const { return static_cast<int>(_categories.size()); }

  int RecentCount(int category) const {
    return static_cast<int>(
        std::count(_categories.end() - std::min(_window, draws()), _categories.end(), category));
  }

  // By how much drawing the category next would exceed the longest run allowed.
  int ExcessRun(int category) const { return std::max(0, RunWith(category) - _maxRun); }

  void Add(int category) {
    _run = RunWith(category);
    _categories.push_back(category);
  }

 private:
  int RunWith(int category) const {
    return _run > 0 && _categories.back() == category ? _run + 1 : 1;
  }

  int _window;
  int _maxRun;
  int _run = 0;
  std::vector<int> _categories;
};

// A category's cards that are still to be picked.
struct Pool {
  std::optional<int> categoryCard;
  Pile words;

  // The pool must still hold a card; `BuildSmartStock` erases a pool as soon as it is empty.
  int Take(bool early) {
    if (categoryCard && (early || words.empty())) return *std::exchange(categoryCard, {});
    const int id = words.back();
    words.pop_back();
    return id;
  }
};

int PickCategory(const std::map<int, Pool>& pools, const DrawHistory& history, bool early,
                 engine::Random& rng) {
  int best = pools.begin()->first;
  int lowestCost = std::numeric_limits<int>::max();
  for (const auto& [category, pool] : pools) {
    // Only the category drawn last can exceed the run limit, so with two or more pools one is
    // always left to choose. A single pool has to be drawn whatever its run.
    if (pools.size() > 1 && history.ExcessRun(category) > 0) continue;
    int cost = rng.Next(kCostNoise) + kRepeatCost * history.RecentCount(category);
    if (pool.categoryCard && early) cost -= kEarlyCategoryCardGain;
    if (pool.categoryCard && pool.words.empty()) cost -= kLoneCategoryCardGain;
    if (cost < lowestCost) {
      best = category;
      lowestCost = cost;
    }
  }
  return best;
}

}  // namespace

SolveStats TryMakeSolvable(LayoutResult& layout, std::span<const int> categoryWordCounts,
                           const MixConfig& config, int greedyStepLimit, int beamMovesLimit,
                           int beamWidth, int beamMaxNodes, std::optional<int> seed) {
  const auto check = [&] {
    return LayoutSolvabilitySolverFinal_Stats::IsSolvable(layout, categoryWordCounts,
                                                          beamMovesLimit, beamWidth, beamMaxNodes,
                                                          /*greedyFirst=*/true, greedyStepLimit);
  };
  SolveStats stats = check();
  if (stats.Solvable) return stats;

  engine::Random rng = CreateRng(seed);
  BuildSmartStock(layout, config, rng);
  stats = check();
  // Each pass goes on from the stock that the last one left, and a deal that stays unsolved keeps
  // its new order.
  for (int pass = 0; pass < config.MaxPasses && !stats.Solvable; ++pass) {
    MixStockInPlace(layout, config, rng);
    stats = check();
  }
  return stats;
}

void BuildSmartStock(LayoutResult& layout, const MixConfig& config, engine::Random& rng) {
  if (layout.Stock.size() < 2) return;
  std::map<int, Pool> pools;
  for (const int id : layout.Stock) {
    const CardPlacement& card = layout.Placements.at(id);
    Pool& pool = pools[card.CategoryIndex];
    // Only the first category card of a category is held apart; a further one is dealt like a
    // word.
    if (card.IsCategory && !pool.categoryCard) {
      pool.categoryCard = id;
    } else {
      pool.words.push_back(id);
    }
  }
  for (auto& [category, pool] : pools) rng.Shuffle(pool.words);

  DrawHistory history(config);
  // The top of the stock is its end, so this fills it in draw order. Each id is in a pool by now,
  // so the places can be overwritten, and cards and places run out together.
  for (auto place = layout.Stock.rbegin(); place != layout.Stock.rend(); ++place) {
    const bool early = history.draws() < config.EarlyCategoryCardLimit;
    const int category = PickCategory(pools, history, early, rng);
    Pool& pool = pools[category];
    *place = pool.Take(early);
    if (!pool.categoryCard && pool.words.empty()) pools.erase(category);
    history.Add(category);
  }
}

void MixStockInPlace(LayoutResult& layout, const MixConfig& config, engine::Random& rng) {
  const int count = static_cast<int>(layout.Stock.size());
  if (count < 3) return;
  int score = ScoreStock(layout, config);
  for (int attempt = 0; attempt < config.MaxLocalSwaps; ++attempt) {
    const int i = rng.Next(count);
    const int j = rng.Next(count);
    if (i == j) continue;
    SwapDrawPositions(layout.Stock, i, j);
    // Ties are kept, which lets the order drift between equally good stocks. A swap is its own
    // inverse, so repeating it undoes it.
    if (const int swapped = ScoreStock(layout, config); swapped > score) {
      SwapDrawPositions(layout.Stock, i, j);
    } else {
      score = swapped;
    }
  }
}

// A card joins the history only after it is scored, so it does not count itself. With a run limit
// of 2 and a window of 14, three draws of one category cost 0, 150 and 300 + 2000.
int ScoreStock(const LayoutResult& layout, const MixConfig& config) {
  if (layout.Stock.size() < 2) return 0;
  DrawHistory history(config);
  int score = 0;
  for (int draw = 0; draw < std::ssize(layout.Stock); ++draw) {
    const CardPlacement& card = layout.Placements.at(GetDrawCard(layout.Stock, draw));
    score += kRunPenalty * history.ExcessRun(card.CategoryIndex) +
             kRepeatPenalty * history.RecentCount(card.CategoryIndex);
    // With a limit of 30, a category card at draw 32 adds 2 * 15 = 30.
    if (card.IsCategory && draw > config.EarlyCategoryCardLimit) {
      score += kLatePenalty * (draw - config.EarlyCategoryCardLimit);
    }
    history.Add(card.CategoryIndex);
  }
  return score;
}

// Draw 0 of 5 cards is index 4. For a draw outside the stock, `at` throws.
int GetDrawCard(const Pile& stock, int draw) { return stock.at(stock.size() - 1 - draw); }

void SwapDrawPositions(Pile& stock, int drawI, int drawJ) {
  std::swap(stock.at(stock.size() - 1 - drawI), stock.at(stock.size() - 1 - drawJ));
}

}  // namespace tessera::BrimStockTools
