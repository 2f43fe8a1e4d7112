/*
 * Looks for a clearing line on a table where a category is just a counter. A greedy play goes
 * first, and a beam search from the same start follows if it gets stuck or runs over the limit.
 * Both use `Rules`, which keeps columns, stock and waste in a `table::State` but answers by itself
 * which cards may be placed.
 */
#include "levels/alternatives/solvers/solver_category_count.h"

#include <algorithm>
#include <array>

#include "levels/solver/beam_search.h"
#include "levels/solver/table.h"

namespace tessera::LayoutSolvabilitySolverV2 {
namespace {

using table::MoveType;

// A finished category weighs as much as 200 placed cards, and a placed card as much as 25 cards in
// the waste.
constexpr int kDoneCategoryScore = 10'000;
constexpr int kPlacedCardScore = 50;
constexpr int kWasteCardPenalty = 2;

// The game as the beam search sees it: moves, their effect, the goal, a score and a hash.
struct Rules {
  struct State {
    table::State cards;  // its foundations stay empty
    // Counts the category card along with the words: 0 is closed, 1 is open without words, and the
    // word count plus 1 is complete.
    std::array<std::uint8_t, table::kMaxCards> CatPlaced{};
    std::uint8_t PlacedCards = 0;
    std::uint8_t DoneCats = 0;
  };
  using Move = table::Move;

  // A category card fits only a closed category, a word only an open one with room. With 3 words,
  // a word is accepted at counts 1, 2 and 3 and refused at 0 and 4.
  bool CanFound(const State& state, table::State::Cards pile) const {
    if (pile.empty()) return false;
    const int category = model.CardCategory[pile.back()];
    const int placed = state.CatPlaced[category];
    return model.CardIsCategory[pile.back()] ? placed == 0
                                             : placed >= 1 && placed <= wordCounts[category];
  }

  void DoFound(State& state, int card) const {
    const int category = model.CardCategory[card];
    // Compares the count from before the increment. With 3 words, the card placed at count 3 is
    // the last one and leaves 4; with no words, the category card alone completes the category.
    if (state.CatPlaced[category]++ == wordCounts[category]) ++state.DoneCats;
    ++state.PlacedCards;
  }

  bool FoundFromWaste(State& state) const {
    if (!CanFound(state, state.cards.Waste())) return false;
    // The card must be counted while it is still on top, before it is taken away.
    DoFound(state, state.cards.Waste().back());
    state.cards.TakeFromWaste();
    return true;
  }

  bool FoundFromColumn(State& state, int column) const {
    if (!CanFound(state, state.cards.Column(column))) return false;
    DoFound(state, state.cards.Column(column).back());
    state.cards.TakeFromColumn(column, 1);
    return true;
  }

  void GenerateMoves(const State& state, std::vector<Move>& moves) const {
    table::GenerateMovesOrdered(model, state.cards, moves);
    // The general generator judges foundation moves by slots, which are never filled here, so its
    // answers are dropped and replaced by those of `CanFound`.
    std::erase_if(moves, [](Move move) {
      return move.Type == MoveType::WasteToFoundation || move.Type == MoveType::TableauToFoundation;
    });
    const auto others = std::ssize(moves);
    if (CanFound(state, state.cards.Waste()))
      moves.emplace_back(MoveType::WasteToFoundation, 0, 0, 1);
    for (int column = 0; column < model.TableauCols; ++column) {
      if (!CanFound(state, state.cards.Column(column))) continue;
      const int run = table::RunLength(model, state.cards, column);
      // Offers the whole run and, if it is longer, its top card alone. The destination is 0
      // because there are no slots to choose from.
      moves.emplace_back(MoveType::TableauToFoundation, column, 0, run);
      if (run > 1) moves.emplace_back(MoveType::TableauToFoundation, column, 0, 1);
    }
    // Brings the placements to the front and keeps the order within both groups: after 5 other
    // moves, placements at 5 and 6 end up at 0 and 1.
    std::ranges::rotate(moves, moves.begin() + others);
  }

  // A run that fails part of the way spoils the state.
  bool ApplyMove(State& state, Move move) const {
    if (move.Type == MoveType::WasteToFoundation) return FoundFromWaste(state);
    if (move.Type != MoveType::TableauToFoundation)
      return table::ApplyMove(model, state.cards, move);
    // Goes card by card, because each placement changes the count that the next card is checked
    // against.
    int left = move.Len;
    while (left > 0 && FoundFromColumn(state, move.SrcCol)) --left;
    return left == 0;
  }

  // Asks for complete categories, not for empty piles.
  bool IsGoal(const State& state) const { return state.DoneCats == model.CategoryCount; }

  int Score(const State& state, int /*movesLeft*/) const {
    // One finished category, 7 placed cards and 4 in the waste give 10,000 + 350 - 8 = 10,342.
    return kDoneCategoryScore * state.DoneCats + kPlacedCardScore * state.PlacedCards -
           kWasteCardPenalty * static_cast<int>(state.cards.Waste().size());
  }

  // What was placed follows from what is left.
  std::uint64_t Hash(const State& state) const { return state.cards.Hash(); }

  table::Model model;
  // Only a view, so the caller's counts must outlive the rules.
  std::span<const int> wordCounts;
};

// Turns the stock until a playable card shows. Returns the moves that took, or 0 when none does.
int AdvanceStock(const Rules& rules, Rules::State& state) {
  table::State& cards = state.cards;
  const auto size = std::ssize(cards.Stock()) + std::ssize(cards.Waste());
  // Enough for one full pass. With 2 cards in the stock and 3 in the waste, 2 draws, a recycle and
  // 3 draws show each card once, which is 6 of the 7 turns allowed.
  for (int turns = 1; size > 0 && turns <= size + 2; ++turns) {
    cards.Stock().empty() ? cards.Recycle() : cards.Draw();
    if (rules.CanFound(state, cards.Waste())) return turns;
  }
  return 0;
}

// Places one card a move.
std::optional<int> Greedy(const Rules& rules, Rules::State state, int budget) {
  int moves = 0;
  const auto sweepColumns = [&] {
    const int before = moves;
    for (int column = 0; column < rules.model.TableauCols; ++column) {
      // Adds 1 for a placed card and 0 for a refused one.
      moves += rules.FoundFromColumn(state, column);
    }
    // Tells the caller to sweep again, since a card from a later column may have opened a category
    // for an earlier one.
    return moves > before;
  };
  while (!rules.IsGoal(state) && moves <= budget) {
    const int before = moves;
    while (rules.FoundFromWaste(state)) ++moves;
    while (sweepColumns()) continue;
    // The stock is turned only after a round that placed nothing, and each turn counts as a move.
    // If that finds no card either, another round would change nothing, so the play gives up.
    if (moves == before) moves += AdvanceStock(rules, state);
    if (moves == before) return std::nullopt;
  }
  // The loop checks the budget only between rounds, so a round can overshoot: with a budget of 30,
  // a goal reached on move 32 is refused here.
  return moves <= budget ? std::optional(moves) : std::nullopt;
}

// Works on a copy and leaves the caller's layout as it was. A column of 4, 7, -1, 9 becomes 4, 7.
LayoutResult CutAtHoles(LayoutResult layout) {
  for (Pile& column : layout.Tableau) {
    column.erase(std::ranges::find_if(column, [](int id) { return id < 0; }), column.end());
  }
  return layout;
}

}  // namespace

std::optional<int> IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                              int movesLimit, int beamWidth, int maxNodes,
                              double timeLimitSeconds) {
  if (movesLimit <= 0) return std::nullopt;
  const LayoutResult whole = CutAtHoles(layout);
  // The counts go in twice, once to build the model and once for the placement rules.
  const Rules rules{{whole, categoryWordCounts}, categoryWordCounts};
  const Rules::State start{table::State::CreateStart(rules.model, whole)};
  // Also answers for a start that is already the goal, with 0 moves.
  if (const auto moves = Greedy(rules, start, movesLimit)) return moves;

  // A beam without room holds nothing after the start's own moves.
  const BeamLimits limits{.movesLimit = beamWidth > 0 ? movesLimit : 1,
                          .beamWidth = beamWidth,
                          .maxNodes = maxNodes,
                          .timeLimitSeconds = timeLimitSeconds,
                          .repeats = Repeats::DroppedForGood};
  return BeamSearch(rules, limits).Run(start).solvedDepth;
}

}  // namespace tessera::LayoutSolvabilitySolverV2
