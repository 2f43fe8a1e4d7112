/*
 * Deals layouts from fixed seeds, mixes them and checks that cards change their places but not
 * their identity. The mixers are wrapped in one signature, layout, word counts and seed in, layout
 * out, so that a single test can hold them all to the same rules. The mixer for saved cards is
 * reached by converting the layout and reading the result back by card id. The later tests pin
 * exact stacks and penalties of the difficulty mixer and the stock tools, mostly on deals spelled
 * as letters.
 */
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include <gmock/gmock.h>

#include "levels/alternatives/mixers/brim_stock_tools.h"
#include "levels/alternatives/mixers/layout_smart_mixer_v2.h"
#include "levels/alternatives/saved_cards/layout_smart_mixer2.h"
#include "levels/deal/layout_generator_random.h"
#include "support/levels/layouts.h"

namespace tessera {
namespace {

using namespace testing;

// Six categories of five words make 36 cards with their category cards, so heights of {8, 8, 8, 8}
// leave 4 for the stock. MixOnce passes these counts too, so its input must be dealt from them.
const std::vector kCounts{5, 5, 5, 5, 5, 5};

LayoutResult Deal(const std::vector<int>& heights) {
  return LayoutGeneratorRandom::Generate(heights, kCounts, 1, true, 0, -1);
}

using Mixer = std::function<LayoutResult(const LayoutResult&, std::span<const int>, int seed)>;

// Small limits matter here: the first test mixes 30 deals twice with each mixer.
LayoutSmartMixer::Options Quick(int seed) {
  return {.Attempts = 3, .GreedyStepLimit = 30, .Seed = seed};
}

Mixer WithDifficulty(float difficulty) {
  return [difficulty](const LayoutResult& input, std::span<const int> counts, int seed) {
    return LayoutSmartMixerV2::MixToGreedySolvable(input, counts, {Quick(seed), difficulty}).layout;
  };
}

// The same deal as saved cards, mixed, and read back into the input's columns.
LayoutResult ThroughSavedCards(const LayoutResult& input, std::span<const int>, int seed) {
  // Cards are added in the order of the placements, so a card's position in this list equals its
  // placement id. Reading the piles back depends on that, because the extracted ids are used
  // directly as placement ids.
  CardsLayout cards;
  for (const CardPlacement& card : input.Placements) {
    cards.cards.push_back(
        {.categoryId = std::to_string(card.CategoryIndex), .isCategory = card.IsCategory});
  }
  PutCards(cards, input);
  const CardsLayout mixed = LayoutSmartMixer2::MixToGreedySolvable(cards, {Quick(seed)}).layout;
  LayoutResult output{input.Placements, {}};
  // The columns must exist before a card is placed in one. Those that get no card stay as empty
  // piles, so heights such as {3, 0, 3} survive the round trip.
  output.Tableau.resize(input.Tableau.size());
  const auto columns = ExtractTableauCardIds(mixed, static_cast<int>(input.Tableau.size()));
  for (int column = 0; column < std::ssize(columns); ++column) {
    for (const int id : columns[column]) PlaceToTableau(output, id, column);
  }
  for (const int id : ExtractStockCardIds(mixed)) PlaceToStock(output, id);
  return output;
}

const std::map<std::string, Mixer> kMixers = {
    {"SmartMixer",
     [](const LayoutResult& input, std::span<const int> counts, int seed) {
       return LayoutSmartMixer::MixToGreedySolvable(input, counts, Quick(seed)).layout;
     }},
    {"V2 easy", WithDifficulty(0)},
    {"V2 halfway", WithDifficulty(.5f)},
    {"V2 hard", WithDifficulty(1)},
    {"SavedCards", ThroughSavedCards},
    {"StockTools", [](const LayoutResult& input, std::span<const int> counts, int seed) {
       // TryMakeSolvable changes the layout it is given, so it works on a copy; the test mixes the
       // same input a second time.
       LayoutResult layout = input;
       BrimStockTools::TryMakeSolvable(layout, counts, {.MaxLocalSwaps = 50}, 30, 20, 10, 2000,
                                       seed);
       return layout;
     }}};

TEST(Mixers, DealEveryCardOnceIntoTheSameHeights) {
  // The shapes cover the edges: a category without words among others, an empty column between
  // full ones, 8 cards that fill the table and leave no stock, 5 cards that all go to the stock,
  // and a lone category card.
  const std::pair<std::vector<int>, std::vector<int>> shapes[] = {
      {{4, 5, 6}, {3, 8, 4, 5, 0, 6, 3, 4}},
      {{3, 0, 3}, {4, 4}},
      {{2, 2, 2, 2}, {7}},
      {{0, 0}, {1, 2}},
      {{1}, {0}}};
  for (const auto& [name, mix] : kMixers) {
    for (const auto& [heights, counts] : shapes) {
      for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(name + PrintToString(heights) + PrintToString(seed));
        const LayoutResult input =
            LayoutGeneratorRandom::Generate(heights, counts, seed, true, 0, -1);
        const LayoutResult output = mix(input, counts, seed);
        ASSERT_TRUE(IsConsistent(output));
        ASSERT_EQ(ColumnHeights(output), heights);
        // Ids must keep their meaning: a mixer may move id 7 to another pile but may not turn it
        // into another card.
        for (int id = 0; id < std::ssize(input.Placements); ++id) {
          const CardPlacement &before = input.Placements[id], &after = output.Placements[id];
          ASSERT_EQ(std::tuple(after.CategoryIndex, after.IsCategory, after.WordIndex),
                    std::tuple(before.CategoryIndex, before.IsCategory, before.WordIndex));
        }
        // The same seed must give the same layout again, which also fails if the first call
        // altered the input.
        ASSERT_EQ(output, mix(input, counts, seed));
      }
    }
  }
}

LayoutResult MixOnce(const LayoutResult& input, float difficulty, int visible) {
  // A fresh generator with a fixed seed for each call makes two results comparable; a shared one
  // would hand the second call different numbers.
  engine::Random rng(2);
  return LayoutSmartMixerV2::MixOnce(input, ColumnHeights(input), kCounts, rng,
                                     {{.VisibleCategoryCardsOnTop = visible}, difficulty});
}

// For each column under a category card, how many cards from the top share its category.
std::vector<int> Stacks(const LayoutResult& layout) {
  std::vector<int> stacks;
  for (const Pile& column : layout.Tableau) {
    // The top of a column is its back, and back() needs at least one card, so layouts with an
    // empty column must not be passed in.
    const CardPlacement& top = layout.Placements[column.back()];
    // Searches from the top down for the first card of another category. The distance includes the
    // category card itself: one with two of its words beneath gives 3, and a column of a single
    // category gives its full height.
    const auto other = std::find_if(column.rbegin(), column.rend(), [&](int id) {
      return layout.Placements[id].CategoryIndex != top.CategoryIndex;
    });
    if (top.IsCategory) stacks.push_back(static_cast<int>(other - column.rbegin()));
  }
  return stacks;
}

TEST(DifficultyMixer, IsTheGamesMixerAtItsHardest) {
  const LayoutResult input = Deal({4, 0, 5, 6});
  const LayoutSmartMixer::Options options{.Attempts = 4, .GreedyStepLimit = 40, .Seed = 3};
  // A difficulty of 7 is beyond the hardest setting, 1, and has to act like it.
  EXPECT_EQ(LayoutSmartMixerV2::MixToGreedySolvable(input, kCounts, {options, 7}).layout,
            LayoutSmartMixer::MixToGreedySolvable(input, kCounts, options).layout);
  EXPECT_EQ(MixOnce(input, 1, 0), MixOnce(input, 1, 1)) << "one category card always shows";
}

TEST(DifficultyMixer, StacksWordsBeneathCategoryCardsWhenEasy) {
  const LayoutResult input = Deal({1, 4, 8});
  const LayoutResult easy = MixOnce(input, 0, 1);
  EXPECT_TRUE(IsConsistent(easy));
  EXPECT_EQ(ColumnHeights(easy), ColumnHeights(input));
  // The column heights cap the first two stacks at 1 and 4. The column of 8 gets 6, since a
  // category has no more than its card and five words.
  EXPECT_THAT(Stacks(easy), ElementsAre(1, 4, 6));
  // A difficulty that is not a number counts as the easiest.
  EXPECT_EQ(MixOnce(input, NAN, 1), easy);
}

TEST(DifficultyMixer, RoundsHalvesToEven) {
  // 2.5 columns get 2.5 words each. The other category cards leave first, so they lie low.
  const LayoutResult mixed = MixOnce(Deal({8, 8, 8, 8}), .5f, 1);
  // Each 2.5 becomes 2: two columns, each with a category card on two words, so 3 cards. Rounding
  // up would give three stacks of 4.
  EXPECT_THAT(Stacks(mixed), ElementsAre(3, 3));
}

TEST(StockTools, PenaliseRunsRepeatsAndLateCategoryCards) {
  const auto score = [](std::string_view stock, BrimStockTools::MixConfig config = {}) {
    return BrimStockTools::ScoreStock(Spell({}, stock).layout, config);
  };
  // Three cards of one category form three pairs at 150 each, on top of 2000 for the run. In "aba"
  // the one pair lies two places apart, so a window of 1 no longer sees it.
  EXPECT_EQ(score("aaa"), 2000 + 3 * 150);
  EXPECT_EQ(score("aba"), 150);
  EXPECT_EQ(score("aba", {.WindowSize = 1}), 0);
  // Two of the four category cards lie past the limit, by one place and by two, and cost 15 for
  // each place. A negative limit turns this rule off.
  EXPECT_EQ(score("DCBA", {.EarlyCategoryCardLimit = 1}), 15 + 30);
  EXPECT_EQ(score("A", {.EarlyCategoryCardLimit = -1}), 0);
}

TEST(StockTools, BuildAStockThatOpensWithCategoryCardsAndInterleaves) {
  engine::Random rng(1);
  LayoutResult layout = Spell({}, "AaaBbbCcc").layout;
  BrimStockTools::BuildSmartStock(layout, {.WindowSize = 2}, rng);
  EXPECT_TRUE(IsConsistent(layout));
  // The stock is drawn from its back, so the last three entries are the opening cards. Ids 0, 3
  // and 6 are the category cards, because each category's card is numbered before its words.
  EXPECT_THAT(std::span(layout.Stock).last(3), UnorderedElementsAre(0, 3, 6));
  // With a window of 2 and three categories, no penalty is possible only if the categories keep
  // taking turns.
  EXPECT_EQ(BrimStockTools::ScoreStock(layout, {.WindowSize = 2}), 0);

  layout = Spell({}, "aaaaA").layout;
  BrimStockTools::BuildSmartStock(layout, {.EarlyCategoryCardLimit = 0}, rng);
  EXPECT_EQ(layout.Stock.front(), 0) << "a category card that is not early comes last";
}

TEST(StockTools, SwapTheirWayToALowerPenalty) {
  engine::Random rng(1);
  LayoutResult layout = Spell({}, "AaaBbbCcc").layout;
  const BrimStockTools::MixConfig config{.WindowSize = 1, .MaxLocalSwaps = 200};
  BrimStockTools::MixStockInPlace(layout, config, rng);
  EXPECT_TRUE(IsConsistent(layout));
  EXPECT_EQ(BrimStockTools::ScoreStock(layout, config), 0);
}

TEST(StockTools, ChangeOnlyTheStockAndOnlyWhenNeeded) {
  // As dealt this can be won in 20 steps, so the stock must stay untouched. Three steps cannot be
  // enough for five cards that reach the foundation one by one.
  const SpelledLayout deal = Spell({"a"}, "Aaaa");
  const auto attempt = [&](int limit) {
    LayoutResult layout = deal.layout;
    const auto stats = BrimStockTools::TryMakeSolvable(layout, deal.counts, {.MaxLocalSwaps = 9},
                                                       limit, 1, 10, 100, 1);
    EXPECT_EQ(layout.Tableau, deal.layout.Tableau);
    return std::pair(stats.Solvable, layout.Stock == deal.layout.Stock);
  };
  EXPECT_EQ(attempt(20), std::pair(true, true));
  EXPECT_FALSE(attempt(3).first);

  // Greedy play gives the only foundation to A, whose word lies beneath b.
  SpelledLayout blocked = Spell({"ab"}, "BA");
  int mended = 0;
  for (int seed = 0; seed < 10; ++seed) {
    LayoutResult layout = blocked.layout;
    const bool solvable =
        BrimStockTools::TryMakeSolvable(layout, blocked.counts, {}, 20, 1, 10, 100, seed).Solvable;
    // Two stock cards have just two orders, and the dealt one fails. Success therefore means
    // exactly that the stock was swapped.
    EXPECT_EQ(solvable, layout.Stock != blocked.layout.Stock);
    mended += solvable;
  }
  // Without this the loop would also pass if no seed ever found the other order.
  EXPECT_GT(mended, 0);
}

}  // namespace
}  // namespace tessera
