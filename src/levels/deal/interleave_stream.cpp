/*
 * Chooses, card by card, which category's pile to deal from next. Each pick scores the piles in
 * sight by how often their category was dealt lately, with a little noise and a bonus for a
 * waiting category card. The pick is then recorded, which lowers that category's score until it
 * leaves the window. Cards come off the caller's piles, so whoever uses those piles next finds
 * only what is left.
 */
#include "levels/deal/interleave_stream.h"

#include <algorithm>
#include <limits>

namespace tessera {
namespace {

constexpr int kSmallestWindow = 4;
constexpr int kNoise = 4;
constexpr int kRecentPenalty = 10;

}  // namespace

InterleaveStream::InterleaveStream(std::vector<Pile>& perCat, const LayoutResult& input,
                                   engine::Random& rng, int maxRun, int windowSize,
                                   InterleaveBias bias)
    : _perCat(perCat),
      _input(input),
      _rng(rng),
      _maxRun(std::max(1, maxRun)),
      _window(std::max(kSmallestWindow, windowSize)),
      _bias(bias),
      _recent(perCat.size()) {
  _picks.reserve(input.Placements.size());
}

int InterleaveStream::Next() {
  const int category = PickCategory();
  if (category == kNone) return kNone;
  Track(category);
  const int card = _perCat[category].back();
  _perCat[category].pop_back();
  return card;
}

int InterleaveStream::PickCategory() {
  // `_maxRun` is at least 1, so a full run means that `_picks` has a last entry. If only the
  // barred category has cards, the second search lets it go on.
  const int category = BestCategoryExcept(_run >= _maxRun ? _picks.back() : kNone);
  return category != kNone ? category : BestCategoryExcept(kNone);
}

int InterleaveStream::BestCategoryExcept(int barred) {
  int best = kNone;
  int bestScore = std::numeric_limits<int>::min();
  const int bonus = _bias.categoryCardBonus;
  for (int category = 0, end = EndOfSight(); category < end; ++category) {
    const Pile& pile = _perCat[category];
    if (pile.empty() || category == barred) continue;
    // Each recent pick costs 10, more than the noise and the default bonus add together, so by
    // default these two only decide between categories with equal counts.
    const int score = _rng.Next(kNoise) - kRecentPenalty * _recent[category] +
                      (_input.Placements[pile.back()].IsCategory ? bonus : 0);
    if (score > bestScore) {
      best = category;
      bestScore = score;
    }
  }
  return best;
}

int InterleaveStream::EndOfSight() const {
  const int piles = static_cast<int>(_perCat.size());
  if (piles <= _bias.pilesInSight) return piles;
  int end = 0;
  // With two piles in sight and sizes 0, 3, 0, 1, 5 this stops at 4: empty piles are passed over
  // without being counted.
  for (int seen = 0; end < piles && seen < _bias.pilesInSight; ++end) seen += !_perCat[end].empty();
  return end;
}

void InterleaveStream::Track(int category) {
  _run = _run > 0 && _picks.back() == category ? _run + 1 : 1;
  _picks.push_back(category);
  ++_recent[category];
  // With a window of 4, the fifth pick makes the index 5 - 1 - 4 = 0, so the oldest pick stops
  // counting.
  if (std::ssize(_picks) > _window) --_recent[_picks[_picks.size() - 1 - _window]];
}

}  // namespace tessera
