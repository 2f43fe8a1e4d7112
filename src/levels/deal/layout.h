// The description of a deal that every generator, mixer and solver reads and writes.
//
// A card is known by its id, its index in `Placements`. Ids run category by category: first the
// category card, then the category's words in order. Piles are listed from the bottom to the top.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace tessera {

// Stands for "no column", "no position", "no card" and the like.
inline constexpr int kNone = -1;

using Pile = std::vector<int>;

struct CardPlacement {
  int TableauIndex = kNone;
  int TableauPos = kNone;
  int FoundationIndex = kNone;
  bool IsCategory = false;
  int WordIndex = kNone;
  int CategoryIndex = 0;

  bool operator==(const CardPlacement&) const = default;
};

struct LayoutResult {
  std::vector<CardPlacement> Placements;
  std::vector<Pile> Tableau;
  Pile Stock;

  bool operator==(const LayoutResult&) const = default;
};

class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(const std::string& message, std::string parameter = {})
      : std::invalid_argument(message), _parameter(std::move(parameter)) {}

  const std::string& parameter() const { return _parameter; }

 private:
  std::string _parameter;
};

// A layout that contradicts itself, or a deal that cannot be finished.
class LayoutError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Without a seed, the host's entropy gives one.
engine::Random CreateRng(std::optional<int> seed);

// 0 to count - 1.
std::vector<int> Indexes(int count);
std::vector<int> ShuffledIndexes(int count, engine::Random& rng);

// A category card and the words of each category; a negative count is taken as 0.
int EstimateTotalCards(std::span<const int> categoryWordCounts);

// Every card of the categories, none of them dealt, and empty columns.
LayoutResult CreateUndealtLayout(int columns, std::span<const int> categoryWordCounts);

// Throws `ArgumentError` unless there are columns, categories, and cards for every place.
void ValidateDealArguments(std::span<const int> tableauHeights,
                           std::span<const int> categoryWordCounts);

// Each puts a card on top of a pile and records that in its placement.
void PlaceToTableau(LayoutResult& layout, int cardId, int column);
void PlaceToStock(LayoutResult& layout, int cardId);

std::vector<int> ColumnHeights(const LayoutResult& layout);

// The ids of each category's cards, in ascending order.
std::vector<Pile> CardsByCategory(const LayoutResult& layout, int categoryCount);

// The checks that make a layout's numbers safe to index with; they throw `LayoutError`.
// Every category index is below `categoryCount`.
void ValidateCategories(const LayoutResult& layout, int categoryCount);
// The piles hold only ids that exist, none twice.
void ValidateCardIds(const LayoutResult& layout);
// As above, and no card is left out.
void ValidateAllCardsUsed(const LayoutResult& layout);

}  // namespace tessera
