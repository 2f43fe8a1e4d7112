// The solvers' model of the table. It is looser than the real one: every card is known, and the top
// card of a run may move without the rest.
//
// There are as many foundations as columns. An empty foundation takes a category card, an open one
// the words of its category; a complete category leaves play. An empty column takes any card,
// another only a card of the category of the word on its top.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "levels/deal/layout.h"

namespace tessera::table {

// A search copies states by the hundred thousand, so they are small and of a fixed size.
inline constexpr int kMaxCards = 255;
inline constexpr int kMaxColumns = 15;

// Rules that a solver may choose in place of the usual ones.
struct HouseRules {
  // A recycled waste is drawn in reverse order.
  bool recycleReverses = false;
  // A second category card within a run that goes to a foundation is lost instead of counted.
  bool secondCategoryCardIsLost = false;
};

// What does not change during a game.
struct Model {
  // Throws for a layout whose ids or categories are unsound, or that is too large.
  Model(const LayoutResult& layout, std::span<const int> categoryWordCounts,
        HouseRules houseRules = {});

  int CategoryCount;
  // Also the number of foundations.
  int TableauCols;
  int TotalCards;
  std::vector<int> RequiredCountPerCategory;
  std::array<int, kMaxCards> CardCategory{};
  std::array<bool, kMaxCards> CardIsCategory{};
  HouseRules House;
};

class State {
 public:
  using Cards = std::span<const std::uint8_t>;

  // `layout` is the one that the model was built from.
  static State CreateStart(const Model& model, const LayoutResult& layout);

  // From the bottom to the top.
  Cards Column(int column) const { return Slice(_starts[column], _starts[column + 1]); }
  Cards Waste() const { return Slice(0, _wasteCount); }
  // In the order of drawing.
  Cards Stock() const { return Slice(_wasteCount, _starts[0]); }
  int TableauCardCount() const { return _starts.back() - _starts.front(); }

  // The category that a foundation is open for, or `kNone`.
  int FoundationCat(int slot) const {
    return _foundationCount[slot] ? _foundationCat[slot] : kNone;
  }
  int FoundationCount(int slot) const { return _foundationCount[slot]; }
  int FoundationCardCount() const { return _foundationCards; }

  // The cards that are not in a completed category.
  int RemainingCards() const { return _remainingCards; }
  int CompletedCategories() const { return _completedCategories; }
  bool IsGoal() const { return _remainingCards == 0; }

  std::uint64_t Hash() const;

  // The steps of moves. They trust that the rules were checked.
  void Draw() { ++_wasteCount; }
  void Recycle() { _wasteCount = 0; }
  void ReverseStock();
  void WasteToColumn(int column);
  void WasteToFoundation(const Model& model, int slot);
  void ColumnToColumn(int from, int to, int length);
  void ColumnToFoundation(const Model& model, int column, int slot, int length);
  // For rules that keep the played cards somewhere else.
  void TakeFromWaste() { Erase(--_wasteCount, 1, 0); }
  void TakeFromColumn(int column, int length) {
    Erase(_starts[column + 1] - length, length, column + 1);
  }

 private:
  Cards Slice(int begin, int end) const { return {_cards.data() + begin, _cards.data() + end}; }
  void PlaceToFoundation(const Model& model, int slot, int card);
  // Takes cards out of the pile that ends where the column `nextColumn` starts.
  void Erase(int position, int length, int nextColumn);
  void ShiftStarts(int first, int last, int by);

  // The waste, the stock and the columns, end to end, then zeros.
  std::array<std::uint8_t, kMaxCards + 1> _cards{};
  std::array<std::uint8_t, kMaxColumns + 1> _starts{};
  std::array<std::uint8_t, kMaxColumns + 1> _foundationCat{};
  std::array<std::uint8_t, kMaxColumns + 1> _foundationCount{};
  std::uint8_t _wasteCount = 0;
  std::uint8_t _foundationCards = 0;
  std::uint8_t _remainingCards = 0;
  std::uint8_t _completedCategories = 0;
};

enum class MoveType : std::uint8_t {
  Draw,
  Recycle,
  WasteToTableau,
  WasteToFoundation,
  TableauToTableau,
  TableauToFoundation,
};

struct Move {
  explicit Move(MoveType type, int srcCol = 0, int dst = 0, int len = 0)
      : Type(type), SrcCol(srcCol), Dst(dst), Len(len) {}

  bool operator==(const Move&) const = default;

  MoveType Type;
  std::uint8_t SrcCol;
  // A column or a foundation.
  std::uint8_t Dst;
  std::uint8_t Len;
};

inline bool CanPlaceToFoundation(const Model& model, const State& state, int slot, int card) {
  return state.FoundationCat(slot) ==
         (model.CardIsCategory[card] ? kNone : model.CardCategory[card]);
}

inline bool CanPlaceOnTableau(const Model& model, const State& state, int column, int card) {
  const State::Cards cards = state.Column(column);
  return cards.empty() || (!model.CardIsCategory[cards.back()] &&
                           model.CardCategory[cards.back()] == model.CardCategory[card]);
}

// The first foundation that takes the card, or `kNone`.
int FindFoundation(const Model& model, const State& state, int card);

// How many cards from the top of a column share a category.
int RunLength(const Model& model, const State& state, int column);

// Replaces `moves` by the moves of a state, the more promising kinds first.
void GenerateMovesOrdered(const Model& model, const State& state, std::vector<Move>& moves);

// Returns false and changes nothing when the rules forbid the move.
bool ApplyMove(const Model& model, State& state, Move move);

int ScoreState(const Model& model, const State& state, int movesLeft);

// One greedy step: as many waste cards as fit go to the foundations, or else the first run that
// fits does. Returns false when no card does.
bool PlayToFoundations(const Model& model, State& state);

// Plays to the foundations whenever it can and turns the stock otherwise. Returns the steps taken.
int GreedySolve(const Model& model, State& state, int stepLimit);

}  // namespace tessera::table
