/*
 * Exercises the random dealer and the mixer that rearranges its deals, largely by sweeping seeds
 * and checking properties instead of fixed cards. Layouts come from the dealer or are spelled as
 * text. Mixed layouts are judged by their shape, by the spread of their stock and by a replay
 * through the greedy solver.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/deal/layout_generator_random.h"
#include "levels/deal/layout_smart_mixer.h"
#include "levels/solver/solvability.h"
#include "support/levels/layouts.h"

namespace tessera {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using Numbers = std::vector<int>;

// Asks for a category card on top, with a low chance for the upper half. The final -1 sets no
// limit on reserved category cards, whereas 0 turns reservation off.
LayoutResult Deal(const Numbers& heights, const Numbers& counts, std::optional<int> seed = 1) {
  return LayoutGeneratorRandom::Generate(heights, counts, seed, true, 0.01F, -1);
}

int CategoryCardsIn(const LayoutResult& layout, std::span<const int> ids) {
  return std::ranges::count_if(ids, [&](int id) { return layout.Placements[id].IsCategory; });
}

int CategoryCardsOnTop(const LayoutResult& layout) {
  return std::ranges::count_if(layout.Tableau, [&](const Pile& column) {
    // The last card of a column is its top. The empty check comes first because back() needs a
    // card.
    return !column.empty() && layout.Placements[column.back()].IsCategory;
  });
}

TEST(RandomLayout, GivesEveryColumnACategoryCardAndPutsOneOnTop) {
  // Three filled columns meet three categories, so one category card per filled column uses up the
  // supply exactly.
  const Numbers heights{4, 0, 6, 5};
  for (int seed = 0; seed < 50; ++seed) {
    const LayoutResult layout = Deal(heights, {9, 9, 9}, seed);
    ASSERT_TRUE(IsConsistent(layout));
    EXPECT_EQ(ColumnHeights(layout), heights);
    EXPECT_GE(CategoryCardsOnTop(layout), 1);
    for (const Pile& column : layout.Tableau) {
      EXPECT_EQ(CategoryCardsIn(layout, column), column.empty() ? 0 : 1);
    }
  }
}

TEST(RandomLayout, HonoursTheUpperHalfChanceAndTheReservationLimit) {
  int onTopWithoutReservation = 0;
  for (int seed = 0; seed < 50; ++seed) {
    const auto high =
        LayoutGeneratorRandom::Generate(Numbers{6, 6}, Numbers{9, 9}, seed, false, 1, -1);
    for (const Pile& column : high.Tableau) {
      // The last 3 of 6 cards are the upper half, where a chance of 1 must put the reserved
      // category card.
      EXPECT_EQ(CategoryCardsIn(high, std::span(column).last(3)), 1);
    }
    onTopWithoutReservation += CategoryCardsOnTop(
        LayoutGeneratorRandom::Generate(Numbers{6}, Numbers{30}, seed, true, 1, 0));
  }
  // Unreserved, the one category card among 31 tops the column in about 1 of 31 deals, so 50 seeds
  // should give one or two.
  EXPECT_LT(onTopWithoutReservation, 10);
}

TEST(RandomLayout, RepeatsOnlyWithASeed) {
  const engine::Entropy entropy(7);
  EXPECT_EQ(Deal({3, 4}, {5, 6}, 3), Deal({3, 4}, {5, 6}, 3));
  EXPECT_NE(Deal({3, 4}, {5, 6}, std::nullopt), Deal({3, 4}, {5, 6}, std::nullopt));
}

TEST(RandomLayout, RefusesImpossibleArguments) {
  // One category of 2 words makes 3 cards, too few for 4 slots. The two INT_MAX heights add up
  // past the range of int and must still be refused.
  const std::vector<std::tuple<Numbers, Numbers, std::string>> cases{
      {{}, {}, "Need at least 1 tableau column."},
      {{1}, {}, "Need at least 1 category."},
      {{9, -1}, {2}, "Negative tableau height at index 1."},
      {{2, 2}, {2}, "Not enough cards: tableauSlots=4 > totalCards=3. Reduce"},
      {{INT_MAX, INT_MAX}, {2}, "Not enough cards"},
      {{1}, {2, -1}, "Negative word count for category 1."}};
  for (const auto& [heights, counts, message] : cases) {
    EXPECT_THAT([&] { Deal(heights, counts); }, ThrowsMessage<ArgumentError>(HasSubstr(message)));
  }
  // Three slots take exactly three cards, the tightest deal that is allowed.
  EXPECT_TRUE(Deal({3}, {2}).Stock.empty());
}

TEST(LayoutDump, DescribesADamagedLayout) {
  LayoutResult layout = Spell({"aaA"}, "Bb").layout;
  // Card 2 now lies twice, card 1 nowhere, and 77 is out of range. The dump lists a column from
  // the top and cuts it after 3 cards, hence "[77, 0, 2 ...(4)]".
  layout.Tableau[0] = {2, 2, 0, 77};
  const std::string dump = LayoutGeneratorRandom::DebugDump(&layout, 3);
  for (const char* line :
       {"id=0 cat=0 [CAT] word=-1 tableau=(0,2)\n", "id=4 cat=1 [WORD] word=0 tableau=(-)\n",
        "Col 0 : [77, 0, 2 ...(4)]\n", "Cat 1 : catCard=3 words(1)=[4]\n",
        "missing=1, duplicated=1, outOfRangeRefs=1\n", "mismatches=1\n", "phantom=1\n"}) {
    EXPECT_THAT(dump, HasSubstr(line));
  }
}

TEST(SmartMixer, KeepsTheShapeAndSpreadsTheStock) {
  const Numbers heights{0, 3, 4};
  const Numbers counts{6, 6, 6, 6};
  const LayoutResult input = Deal(heights, counts);
  for (int seed = 0; seed < 50; ++seed) {
    engine::Random rng(seed);
    const LayoutResult mixed = LayoutSmartMixer::MixOnce(input, heights, counts, rng, 2, 1, 14);
    ASSERT_TRUE(IsConsistent(mixed));
    EXPECT_EQ(ColumnHeights(mixed), heights);
    EXPECT_EQ(CategoryCardsOnTop(mixed), 2);
    const auto category = [&](int id) { return mixed.Placements[id].CategoryIndex; };
    // Neighbours may share a category only once no other category is left, so from the first such
    // pair on, every card must match the last one. Without a pair the loop does not run.
    for (auto id = std::ranges::adjacent_find(mixed.Stock, {}, category); id != mixed.Stock.end();
         ++id) {
      EXPECT_EQ(category(*id), category(mixed.Stock.back())) << "a repeat with others left";
    }
  }
}

TEST(SmartMixer, ReturnsAClearableDealOrTheFurthestOne) {
  const Numbers counts{3, 3, 4, 4, 5};
  const LayoutResult input = Deal({3, 4, 5}, counts);
  const auto mix = [&](int attempts, int stepLimit) {
    const auto result = LayoutSmartMixer::MixToGreedySolvable(
        input, counts, {.Attempts = attempts, .GreedyStepLimit = stepLimit, .Seed = 5});
    // A replay of the returned layout under the same step limit must give the result that the
    // mixer reported.
    const auto playout = GreedySolvabilityCheck::TrySolveGreedy(result.layout, counts, stepLimit);
    EXPECT_EQ(result.greedySolved, playout.solved);
    EXPECT_EQ(result.greedySteps, playout.steps);
    return playout;
  };
  EXPECT_TRUE(mix(200, 500).solved);
  EXPECT_GT(mix(200, 20).completedCats, mix(0, 20).completedCats);
  EXPECT_THAT([&] { LayoutSmartMixer::MixToGreedySolvable({}, counts); },
              ThrowsMessage<ArgumentError>(StrEq("Empty layout.")));
}

}  // namespace
}  // namespace tessera
