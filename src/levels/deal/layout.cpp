/*
 * Builds, fills and checks the layouts that the generators and mixers work on. A deal starts with
 * checked arguments and a layout whose cards lie nowhere; the placing functions then move cards
 * into piles one at a time. A card's place is stored twice, in its pile and in its placement, and
 * the placing functions keep the two in step. The checks at the end look at the piles and the
 * category indexes, but do not compare piles with placements.
 */
#include "levels/deal/layout.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include <fmt/format.h>

namespace tessera {
namespace {

// Marks each id found in a pile and throws at the first one that is out of range or already
// marked. The range test has to come first, since the id then indexes `dealt`.
std::vector<bool> MarkDealtCards(const LayoutResult& layout) {
  std::vector<bool> dealt(layout.Placements.size());
  const auto mark = [&dealt](const Pile& pile, std::string_view where) {
    for (const int id : pile) {
      if (id < 0 || id >= std::ssize(dealt)) {
        throw LayoutError(fmt::format("Bad cardId in {}: {}", where, id));
      }
      if (dealt[id]) throw LayoutError(fmt::format("Duplicate cardId: {}", id));
      dealt[id] = true;
    }
  };
  for (const Pile& column : layout.Tableau) mark(column, "tableau");
  mark(layout.Stock, "stock");
  return dealt;
}

// Clears the foundation as well, so that a card placed in a pile does not keep an earlier place
// there.
void SetPlace(CardPlacement& placement, int column, int position) {
  placement.TableauIndex = column;
  placement.TableauPos = position;
  placement.FoundationIndex = kNone;
}

}  // namespace

engine::Random CreateRng(std::optional<int> seed) {
  // A negative seed wraps when widened, -1 becoming 2^64 - 1, so different seeds stay different.
  return engine::Random(seed ? static_cast<std::uint64_t>(*seed)
                             : engine::Entropy::Current().NextBits());
}

std::vector<int> Indexes(int count) {
  // Without the `max`, a negative count would turn into an enormous vector size.
  std::vector<int> indexes(std::max(0, count));
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

std::vector<int> ShuffledIndexes(int count, engine::Random& rng) {
  std::vector<int> indexes = Indexes(count);
  rng.Shuffle(indexes);
  return indexes;
}

int EstimateTotalCards(std::span<const int> categoryWordCounts) {
  // Summed in 64 bits so that the total cannot wrap before it is compared with the limit of `int`.
  // Counts of 3, -2 and 0 give 4 + 1 + 1 = 6.
  std::int64_t total = 0;
  for (const int words : categoryWordCounts) total += std::int64_t{std::max(0, words)} + 1;
  if (total > std::numeric_limits<int>::max()) {
    throw ArgumentError("Too many cards.", "categoryWordCounts");
  }
  return static_cast<int>(total);
}

// This order of insertion is what gives the cards their ids: word counts of 2 and 1 make card 0 a
// category card, 1 and 2 its words, 3 the next category card and 4 its word. A negative count adds
// the category card alone, as in `EstimateTotalCards`.
LayoutResult CreateUndealtLayout(int columns, std::span<const int> categoryWordCounts) {
  LayoutResult layout;
  layout.Tableau.resize(columns);
  layout.Placements.reserve(EstimateTotalCards(categoryWordCounts));
  for (int category = 0; category < std::ssize(categoryWordCounts); ++category) {
    layout.Placements.push_back({.IsCategory = true, .CategoryIndex = category});
    for (int word = 0; word < categoryWordCounts[category]; ++word) {
      layout.Placements.push_back({.WordIndex = word, .CategoryIndex = category});
    }
  }
  return layout;
}

void ValidateDealArguments(std::span<const int> tableauHeights,
                           std::span<const int> categoryWordCounts) {
  if (tableauHeights.empty()) {
    throw ArgumentError("Need at least 1 tableau column.", "tableauHeights");
  }
  if (categoryWordCounts.empty()) {
    throw ArgumentError("Need at least 1 category.", "categoryWordCounts");
  }
  const auto refuseNegative = [](std::span<const int> numbers, fmt::format_string<int> message,
                                 const char* parameter) {
    const auto found = std::ranges::find_if(numbers, [](int number) { return number < 0; });
    if (found == numbers.end()) return;
    throw ArgumentError(fmt::format(message, static_cast<int>(found - numbers.begin())), parameter);
  };
  // Negative heights are refused before the sum, where they would cancel out other columns'
  // places.
  refuseNegative(tableauHeights, "Negative tableau height at index {}.", "tableauHeights");
  const auto slots = std::accumulate(tableauHeights.begin(), tableauHeights.end(), std::int64_t{0});
  // As many cards as places is enough and leaves the stock empty: heights 3 and 3 take all six
  // cards of two categories with two words each.
  if (const int total = EstimateTotalCards(categoryWordCounts); total < slots) {
    throw ArgumentError(
        fmt::format("Not enough cards: tableauSlots={} > totalCards={}. "
                    "Reduce tableau heights or increase categoryWordCounts.",
                    slots, total));
  }
  refuseNegative(categoryWordCounts, "Negative word count for category {}.", "categoryWordCounts");
}

void PlaceToTableau(LayoutResult& layout, int cardId, int column) {
  // Both `at` calls come before the first change, so a bad column or card id throws and leaves the
  // layout as it was.
  Pile& pile = layout.Tableau.at(column);
  // The pile's size before the push is the new card's position, 0 in an empty column.
  SetPlace(layout.Placements.at(cardId), column, static_cast<int>(pile.size()));
  pile.push_back(cardId);
}

void PlaceToStock(LayoutResult& layout, int cardId) {
  // A stock card's placement names no position; its order is known only from `Stock`.
  SetPlace(layout.Placements.at(cardId), kNone, kNone);
  layout.Stock.push_back(cardId);
}

std::vector<int> ColumnHeights(const LayoutResult& layout) {
  std::vector<int> heights;
  heights.reserve(layout.Tableau.size());
  for (const Pile& column : layout.Tableau) heights.push_back(static_cast<int>(column.size()));
  return heights;
}

std::vector<Pile> CardsByCategory(const LayoutResult& layout, int categoryCount) {
  // Must come first, because the loop below uses the category indexes unchecked.
  ValidateCategories(layout, categoryCount);
  std::vector<Pile> cards(categoryCount);
  for (int id = 0; id < std::ssize(layout.Placements); ++id) {
    cards[layout.Placements[id].CategoryIndex].push_back(id);
  }
  return cards;
}

void ValidateCategories(const LayoutResult& layout, int categoryCount) {
  for (int id = 0; id < std::ssize(layout.Placements); ++id) {
    const int category = layout.Placements[id].CategoryIndex;
    if (category < 0 || category >= categoryCount) {
      throw LayoutError(fmt::format("Bad CategoryIndex on card {}: {}, CategoryCount={}", id,
                                    category, categoryCount));
    }
  }
}

void ValidateCardIds(const LayoutResult& layout) { MarkDealtCards(layout); }

void ValidateAllCardsUsed(const LayoutResult& layout) {
  const std::vector<bool> dealt = MarkDealtCards(layout);
  // Repeated and unknown ids have already thrown, so the first unmarked entry is the lowest id
  // that no pile holds.
  const auto missing = std::find(dealt.begin(), dealt.end(), false);
  if (missing != dealt.end()) {
    throw LayoutError(fmt::format("Missing cardId: {}", missing - dealt.begin()));
  }
}

}  // namespace tessera
