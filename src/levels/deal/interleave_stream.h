// Deals from several categories' piles so that cards of one category seldom come close together.
#pragma once

#include <limits>
#include <vector>

#include "levels/deal/layout.h"

namespace tessera {

struct InterleaveBias {
  // For a pile whose next card is its category card.
  int categoryCardBonus = 2;
  // Only so many piles that still hold cards, from the first, are considered for a pick.
  int pilesInSight = std::numeric_limits<int>::max();
};

// It borrows the piles, from whose ends it takes the cards, the layout and the random source.
class InterleaveStream {
 public:
  InterleaveStream(std::vector<Pile>& perCat, const LayoutResult& input, engine::Random& rng,
                   int maxRun, int windowSize, InterleaveBias bias = {});

  // `kNone` when every pile is empty.
  int Next();

 private:
  int PickCategory();
  int BestCategoryExcept(int barred);
  int EndOfSight() const;
  void Track(int category);

  std::vector<Pile>& _perCat;
  const LayoutResult& _input;
  engine::Random& _rng;
  int _maxRun;
  int _window;
  InterleaveBias _bias;
  int _run = 0;
  std::vector<int> _picks;
  // How often each category stands among the last `_window` picks.
  std::vector<int> _recent;
};

}  // namespace tessera
