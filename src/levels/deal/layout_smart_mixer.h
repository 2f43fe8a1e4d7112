// Deals the cards of a layout again, into the same column heights, until greedy play clears it.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "levels/deal/interleave_stream.h"
#include "levels/deal/layout.h"

namespace tessera::LayoutSmartMixer {

using tessera::InterleaveStream;
using tessera::ValidateAllCardsUsed;

inline constexpr int kTableauMaxRun = 3;
inline constexpr int kSmallestTableauWindow = 10;

struct Options {
  // How many columns get a category card as their top card.
  int VisibleCategoryCardsOnTop = 3;
  int MaxRunSameCategoryInStock = 2;
  int WindowSize = 14;
  int Attempts = 64;
  int GreedyStepLimit = 50'000;
  std::optional<int> Seed;
};

struct Mix {
  LayoutResult layout;
  int greedySteps = 0;
  bool greedySolved = false;
};

// The first attempt that greedy play clears, or else the one in which it got furthest.
Mix MixToGreedySolvable(const LayoutResult& input, std::span<const int> categoryWordCounts,
                        const Options& opt = {});

// The same with another way of making one attempt.
Mix MixToGreedySolvable(const LayoutResult& input, std::span<const int> categoryWordCounts,
                        const Options& opt,
                        const std::function<LayoutResult(engine::Random&)>& mixOnce);

LayoutResult MixOnce(const LayoutResult& input, std::span<const int> tableauHeights,
                     std::span<const int> categoryWordCounts, engine::Random& rng,
                     int visibleCategoryCardsOnTop, int maxRunSameCategoryInStock, int windowSize);

// The steps of `MixOnce`. `perCat` holds the cards that are not dealt yet.
std::vector<Pile> ShuffleByCategory(const LayoutResult& input, int categoryCount,
                                    engine::Random& rng);
// For each column the cards that will lie on its top: a category card, or none.
std::vector<Pile> TakeTopCards(const LayoutResult& input, std::span<const int> tableauHeights,
                               std::vector<Pile>& perCat, int count, engine::Random& rng);
LayoutResult DealTableau(const LayoutResult& input, std::span<const int> tableauHeights,
                         std::span<const Pile> tops, InterleaveStream stream);
// Empties the stream and checks that the layout is then complete.
void DealStock(LayoutResult& layout, InterleaveStream stream);

// Removes and returns the first id that `pred` accepts; `kNone` when there is none.
int ExtractFirst(Pile& list, const std::function<bool(int)>& pred);

}  // namespace tessera::LayoutSmartMixer
