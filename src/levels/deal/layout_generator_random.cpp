/*
 * Deals a shuffled deck into columns of given heights and puts the rest into the stock. Before
 * dealing, some columns are promised a category card at a chosen position, and those cards leave
 * the deck. The deal then fills each column from the bottom, taking the promised card at its
 * position and the deck's next card elsewhere.
 */
#include "levels/deal/layout_generator_random.h"

#include <algorithm>

namespace tessera::LayoutGeneratorRandom {
namespace {

// Both fields stay `kNone` for a column without a promise; as no position or card id has that
// value, such an entry matches nothing later on.
struct Reservation {
  int position = kNone;
  int cardId = kNone;
};

// One entry for each column.
std::vector<Reservation> ReserveCategoryCardPositions(const LayoutResult& layout,
                                                      std::span<const int> heights,
                                                      const Pile& deck, engine::Random& rng,
                                                      bool needsTopCard, float preferUpperHalf,
                                                      int limit) {
  Pile categoryCards;
  std::ranges::copy_if(deck, std::back_inserter(categoryCards),
                       [&](int id) { return layout.Placements[id].IsCategory; });
  rng.Shuffle(categoryCards);

  std::vector<Reservation> reservations(heights.size());
  int reserved = 0;
  for (const int column : ShuffledIndexes(static_cast<int>(heights.size()), rng)) {
    // `reserved` counts up from 0, so a limit of -1 is never met, while 0 allows no promise at
    // all.
    if (categoryCards.empty() || reserved == limit) break;
    const int height = heights[column];
    if (height <= 0) continue;
    const int position =
        std::exchange(needsTopCard, false)
            ? height - 1
            : rng.Next(rng.NextDouble() < preferUpperHalf ? height / 2 : 0, height);
    reservations[column] = {position, categoryCards.back()};
    categoryCards.pop_back();
    ++reserved;
  }
  return reservations;
}

}  // namespace

LayoutResult Generate(std::span<const int> tableauHeights, std::span<const int> categoryWordCounts,
                      std::optional<int> seed, bool ensureAtLeastOneTopCategoryCard,
                      float categoryCardPreferUpperHalf, int reservedCategoryCardsMax) {
  ValidateDealArguments(tableauHeights, categoryWordCounts);
  engine::Random rng = CreateRng(seed);
  const int columns = static_cast<int>(tableauHeights.size());
  LayoutResult layout = CreateUndealtLayout(columns, categoryWordCounts);

  // The deck is shuffled before the promises are drawn from the same source. Changing the order or
  // number of draws changes the layout that a given seed produces.
  Pile deck = ShuffledIndexes(static_cast<int>(layout.Placements.size()), rng);
  const std::vector<Reservation> reservations = ReserveCategoryCardPositions(
      layout, tableauHeights, deck, rng, ensureAtLeastOneTopCategoryCard,
      categoryCardPreferUpperHalf, reservedCategoryCardsMax);
  // A promised card left in the deck would be dealt twice.
  for (const Reservation& reservation : reservations) std::erase(deck, reservation.cardId);

  auto next = deck.begin();
  for (int column = 0; column < columns; ++column) {
    const Reservation& reservation = reservations[column];
    layout.Tableau[column].reserve(tableauHeights[column]);
    // `next` cannot run past the deck: the arguments were checked for enough cards, and each
    // promised card fills one place itself.
    for (int position = 0; position < tableauHeights[column]; ++position) {
      PlaceToTableau(layout, position == reservation.position ? reservation.cardId : *next++,
                     column);
    }
  }
  // These cards need no `PlaceToStock`, since their placements still hold the `kNone` they were
  // created with.
  layout.Stock.assign(next, deck.end());
  return layout;
}

}  // namespace tessera::LayoutGeneratorRandom
