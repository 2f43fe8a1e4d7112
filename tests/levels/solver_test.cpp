/*
 * Tests the solver from single moves up to whole searches. Small spelled deals pin down move
 * counts, budgets, move order and error messages, while random deals compare two settings of the
 * beam search. In a spelled deal a capital is a category card and a small letter one of its words;
 * columns are written from the bottom up, and the stock is drawn from its right end. Ids run
 * category by category, with the category card before its words.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/deal/layout_generator_random.h"
#include "levels/deal/layout_smart_mixer.h"
#include "levels/solver/beam_search.h"
#include "levels/solver/solvability.h"
#include "support/levels/layouts.h"

namespace tessera {
namespace {

using table::Move;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using enum table::MoveType;

// Gives the number of moves in the line found, or nothing when no line fits the move budget and
// the node limit.
std::optional<int> Solve(const SpelledLayout& deal, int budget = 50, int maxNodes = 250'000) {
  return LayoutSolvabilitySolverFinal::IsSolvable(deal.layout, deal.counts, budget, 50, maxNodes,
                                                  0);
}

TEST(Solver, CountsTheMovesOfTheLineItFinds) {
  // "Aaa" takes three draws, then A and both words leave the waste as one step, which makes 4. In
  // the last case 11 fits this line: draw a, b, A and B, play B, recycle, draw a and b, play b,
  // draw A, then play A with a.
  const std::vector<std::tuple<std::string, SpelledLayout, std::optional<int>>> cases{
      {"nothing to clear", Spell({""}), 0},
      {"a run is one move", Spell({"aaA"}), 1},
      {"a buried category card", Spell({"Aa"}), std::nullopt},
      {"a chain from the waste is one step", Spell({""}, "Aaa"), 4},
      {"only the search uses an empty column", Spell({"Aa", ""}), 3},
      {"only the search holds a category card back", Spell({"ab"}, "BA"), 6},
      {"the waste returns in its first order", Spell({""}, "BAba"), 11}};
  for (const auto& [name, deal, moves] : cases) EXPECT_EQ(Solve(deal), moves) << name;
}

TEST(Solver, KeepsToItsBudgets) {
  const SpelledLayout deal = Spell({"Aa", ""});
  // The deal needs exactly 3 moves: the word to the empty column, then the category card and the
  // word to the foundation. A budget equal to that is enough.
  EXPECT_EQ(Solve(deal, 3), 3);
  EXPECT_EQ(Solve(deal, 2), std::nullopt);
  // A budget of 0 gives no answer even for an empty table, which counts as solved in 0 moves under
  // a normal budget.
  EXPECT_EQ(Solve(Spell({""}), 0), std::nullopt);
  EXPECT_EQ(Solve(deal, 50, 1), std::nullopt) << "the first line only shifts the run about";
}

// A stuck greedy line counts the rounds of the stock that it skips, and ends where playing them
// one step at a time would have left it.
TEST(Solver, GreedyPlaySkipsIdleRoundsWithoutChangingWhereItEnds) {
  // A lies under b and B under c, so play jams and only E can be completed. After that the stock
  // goes round without progress, which is the state the skipping is for.
  const SpelledLayout deal = Spell({"Ab", "Bc"}, "aEac");
  for (const bool reverses : {false, true}) {
    const table::Model model(deal.layout, deal.counts, {.recycleReverses = reverses});
    // The close values stop play at neighbouring points of a round, where a skip that is off by
    // one step would leave different cards in stock and waste.
    for (const int limit : {0, 4, 9, 10, 11, 12, 13, 14, 21, 22, 23, 1000, 1001, 1003}) {
      table::State stepped = table::State::CreateStart(model, deal.layout);
      int steps = 0;
      // With a limit of 1 there is no room to skip a round, so this loop is the plain reference
      // for the single call below.
      for (int step = 0; step < limit; ++step) steps += table::GreedySolve(model, stepped, 1);
      table::State skipped = table::State::CreateStart(model, deal.layout);
      EXPECT_EQ(table::GreedySolve(model, skipped, limit), steps) << limit;
      EXPECT_THAT(skipped.Stock(), testing::ElementsAreArray(stepped.Stock())) << limit;
      EXPECT_THAT(skipped.Waste(), testing::ElementsAreArray(stepped.Waste())) << limit;
      EXPECT_EQ(skipped.CompletedCategories(), stepped.CompletedCategories());
    }
  }
  const table::Model model(deal.layout, deal.counts);
  table::State state = table::State::CreateStart(model, deal.layout);
  // Skipped rounds count as steps, so the full limit is reported without playing some two billion
  // steps, and the sum must not overflow.
  EXPECT_EQ(table::GreedySolve(model, state, INT_MAX), INT_MAX);
  EXPECT_EQ(state.CompletedCategories(), 1);
}

TEST(Solver, GivingUpOnCirclesSavesWorkAndChangesNoAnswer) {
  const std::vector<int> counts{3, 4, 4, 5, 5, 6};
  int solved = 0;
  int shortened = 0;
  for (int seed = 0; seed < 30; ++seed) {
    const auto layout =
        LayoutGeneratorRandom::Generate(std::array{6, 7, 8, 9}, counts, seed, true, 0, -1);
    const table::Model model(layout, counts);
    const LayoutSolvabilitySolverFinal::Rules rules{model};
    const auto search = [&](bool stops) {
      return BeamSearch(rules, {.movesLimit = 80,
                                .beamWidth = 20,
                                .maxNodes = 250'000,
                                .stopsWhenCircling = stops})
          .Run(table::State::CreateStart(model, layout));
    };
    const BeamOutcome full = search(false);
    const BeamOutcome quick = search(true);
    // The early stop may save nodes but must not alter the result, whether that is a depth or a
    // failure.
    EXPECT_EQ(quick.solvedDepth, full.solvedDepth) << seed;
    solved += full.solvedDepth.has_value();
    shortened += quick.createdNodes < full.createdNodes;
  }
  // At least one deal must be solved and one search cut short, or the comparisons above would
  // prove little.
  EXPECT_GT(solved, 0);
  EXPECT_GT(shortened, 0);
}

TEST(Solver, OffersWholeRunsAndSingleCardsInOrder) {
  // Ids: A is 0 and its words are 1 to 4, B is 5 and its words are 6 and 7. Column 0 thus holds 6,
  // 1, 2, 3, and the stock holds 7 and 5.
  const SpelledLayout deal = Spell({"baaa", "a", "A"}, "bB");
  const table::Model model(deal.layout, deal.counts);
  auto state = table::State::CreateStart(model, deal.layout);
  EXPECT_FALSE(ApplyMove(model, state, Move(Recycle)));
  EXPECT_FALSE(ApplyMove(model, state, Move(TableauToTableau, 1, 2, 1))) << "onto a category card";
  ASSERT_TRUE(ApplyMove(model, state, Move(TableauToFoundation, 2, 0, 1)));
  ASSERT_TRUE(ApplyMove(model, state, Move(Draw)));

  std::vector<Move> moves;
  GenerateMovesOrdered(model, state, moves);
  // A is on foundation 0 and B, id 5, tops the waste. Foundation moves come first, then moves
  // between columns, then the waste to a column, then the draw. The run of three is offered whole
  // or as its top card, never as two, and B may enter column 2 because that is empty.
  EXPECT_THAT(
      moves,
      ElementsAre(Move(WasteToFoundation, 0, 1, 1), Move(WasteToFoundation, 0, 2, 1),
                  Move(TableauToFoundation, 0, 0, 3), Move(TableauToFoundation, 0, 0, 1),
                  Move(TableauToFoundation, 1, 0, 1), Move(TableauToTableau, 0, 1, 3),
                  Move(TableauToTableau, 0, 1, 1), Move(TableauToTableau, 0, 2, 3),
                  Move(TableauToTableau, 0, 2, 1), Move(TableauToTableau, 1, 0, 1),
                  Move(TableauToTableau, 1, 2, 1), Move(WasteToTableau, 0, 2, 1), Move(Draw)));

  // Card 4 joins the run in column 0, making it 6, 1, 2, 3, 4. Moving three cards then splits the
  // run of four and leaves 6 and 1.
  ASSERT_TRUE(ApplyMove(model, state, Move(TableauToTableau, 1, 0, 1)));
  ASSERT_TRUE(ApplyMove(model, state, Move(TableauToTableau, 0, 2, 3)));
  ASSERT_TRUE(ApplyMove(model, state, Move(WasteToTableau, 0, 1, 1)));
  EXPECT_THAT(state.Column(0), ElementsAre(6, 1));
  EXPECT_THAT(state.Column(1), ElementsAre(5));
  EXPECT_THAT(state.Column(2), ElementsAre(2, 3, 4));
  EXPECT_THAT(state.Stock(), ElementsAre(7));
}

TEST(Solver, RefusesUnsoundLayoutsAsTheMixerDoes) {
  // The deal has cards 0 to 2, so 3 is the first id out of range. The pushed 0 is already in the
  // column, and with one category the only valid index is 0.
  const std::vector<std::pair<void (*)(LayoutResult&), std::string>> cases{
      {[](LayoutResult& layout) { layout.Tableau[0][0] = 3; }, "Bad cardId in tableau: 3"},
      {[](LayoutResult& layout) { layout.Stock[0] = -1; }, "Bad cardId in stock: -1"},
      {[](LayoutResult& layout) { layout.Stock.push_back(0); }, "Duplicate cardId: 0"},
      {[](LayoutResult& layout) { layout.Placements[2].CategoryIndex = 1; },
       "Bad CategoryIndex on card 2: 1, CategoryCount=1"}};
  for (const auto& [damage, message] : cases) {
    SpelledLayout deal = Spell({"aA"}, "a");
    damage(deal.layout);
    const auto refuses = ThrowsMessage<LayoutError>(StrEq(message));
    EXPECT_THAT([&] { Solve(deal); }, refuses);
    EXPECT_THAT(
        [&] { LayoutSmartMixer::MixToGreedySolvable(deal.layout, deal.counts, {.Seed = 1}); },
        refuses);
  }
  // The category card brings the deal to one card above the maximum.
  EXPECT_THROW(Solve(Spell({std::string(table::kMaxCards, 'a') + 'A'})), ArgumentError);
}

}  // namespace
}  // namespace tessera
