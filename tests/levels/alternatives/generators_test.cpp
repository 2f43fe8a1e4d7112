/*
 * Runs eight ways of dealing cards through one signature, so that shared rules are checked in
 * loops over a table and the differences in tests of their own. A request becomes a layout of
 * placements, columns and stock, which is checked either directly or as a short text of letters
 * matched against a regular expression. Layouts are compared whole and under fixed seeds, so a
 * change in how a generator draws its random numbers can fail a test even where the deal stays
 * legal.
 */
#include <cmath>
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "levels/alternatives/generators/layout_generator.h"
#include "levels/alternatives/generators/layout_generator_chained.h"
#include "levels/alternatives/generators/layout_generator_difficulty.h"
#include "levels/alternatives/generators/layout_generator_layered.h"
#include "levels/alternatives/generators/layout_generator_reverse_deal.h"
#include "levels/alternatives/generators/layout_generator_scattered.h"
#include "levels/alternatives/generators/layout_generator_smart_mix.h"
#include "support/levels/layouts.h"

namespace tessera {
namespace {

using namespace testing;
using Numbers = std::vector<int>;

// One deal to ask for. A category takes one card more than its count, for the category card
// itself, so counts {3, 0} make 5 cards. Without a seed the generator draws one.
struct Request {
  Numbers heights, counts;
  float difficulty = 0;
  std::optional<int> seed = 1;
};

// Gives generators that take an options struct the signature of the table below. Options not set
// here keep their defaults; a generator with an options type of its own names it as the second
// argument.
template <auto Generate, class Options = DifficultyOptions>
LayoutResult WithOptions(const Request& request) {
  Options options;
  options.Seed = request.seed;
  options.Difficulty = request.difficulty;
  return Generate(request.heights, request.counts, options);
}

constexpr auto Chained =
    WithOptions<LayoutGeneratorChained::Generate, LayoutGeneratorChained::Options>;
constexpr auto Parallel = WithOptions<LayoutGeneratorParallel::Generate>;
constexpr auto Scattered = WithOptions<LayoutGeneratorScattered::Generate>;
constexpr auto Layered = WithOptions<LayoutGeneratorLayered::Generate>;
constexpr auto ReverseDeal = WithOptions<LayoutGeneratorReverseDeal::Generate>;

// Leaves the difficulty out, so the tests of clamping hold trivially here and in SmartMix.
LayoutResult Sampled(const Request& r) {
  return ToCommonLayout(LayoutGenerator::Generate(r.heights, r.counts, r.seed));
}

// Goes to the single deal beneath Generate, without its attempts and fallback, so the shared tests
// see exactly what one seed gives.
LayoutResult Difficulty(const Request& r) {
  engine::Random rng = CreateRng(r.seed);
  return LayoutGeneratorDifficulty::BuildLayout(r.heights, r.counts, r.difficulty, rng);
}

LayoutResult SmartMix(const Request& r) {
  return LayoutGeneratorSmartMix::Generate(r.heights, r.counts, r.seed, 2, 1, 14);
}

// Each test that loops over this table covers a generator added to it, but the patterns below need
// a row of their own. The map is const, so look up with at().
const std::map<std::string, LayoutResult (*)(const Request&)> kGenerators = {
    {"Sampled", Sampled},       {"Chained", Chained},  {"Parallel", Parallel},
    {"Scattered", Scattered},   {"Layered", Layered},  {"ReverseDeal", ReverseDeal},
    {"Difficulty", Difficulty}, {"SmartMix", SmartMix}};

// The shapes reach the edges: the first leaves 26 of 41 cards for the stock, {2, 2, 2, 2} with {7}
// leaves none, {0, 0} puts all 5 there, and {1} with {0} deals a lone category card.
TEST(Generators, DealEveryCardOnceIntoTheGivenHeights) {
  const std::pair<Numbers, Numbers> shapes[] = {{{4, 5, 6}, {3, 8, 4, 5, 0, 6, 3, 4}},
                                                {{3, 3, 3}, {4, 4}},
                                                {{0, 4, 0, 1}, {2, 2, 0}},
                                                {{0, 0}, {1, 2}},
                                                {{2, 2, 2, 2}, {7}},
                                                {{1}, {0}}};
  for (const auto& [name, generate] : kGenerators) {
    for (const auto& [heights, counts] : shapes) {
      for (int seed = -5; seed <= 5; ++seed) {
        // Seeds -5 to 5 walk the difficulty from 0 to 1 in tenths, so negative and zero seeds are
        // dealt too.
        const Request request{heights, counts, static_cast<float>(seed + 5) / 10, seed};
        const LayoutResult layout = generate(request);
        SCOPED_TRACE(name + PrintToString(heights) + PrintToString(seed));
        ASSERT_TRUE(IsConsistent(layout));
        ASSERT_EQ(std::ssize(layout.Placements), EstimateTotalCards(counts));
        ASSERT_EQ(ColumnHeights(layout), heights);
        // The same request must give the same deal again, so a generator may keep no state between
        // calls.
        ASSERT_EQ(layout, generate(request));
      }
    }
  }
}

TEST(Generators, ClampTheDifficultyAndDrawAMissingSeed) {
  const engine::Entropy entropy(1);
  for (const auto& [name, generate] : kGenerators) {
    const auto deal = [&](float difficulty, std::optional<int> seed = 1) {
      return generate({{4, 5, 6}, {3, 8, 4, 5, 6}, difficulty, seed});
    };
    // NaN needs care of its own, since std::clamp would hand it back unchanged.
    EXPECT_EQ(deal(NAN), deal(0)) << name;
    EXPECT_EQ(deal(-3), deal(0)) << name;
    EXPECT_EQ(deal(3), deal(1)) << name;
    EXPECT_NE(deal(0, std::nullopt), deal(0, std::nullopt)) << name;
  }
}

TEST(Generators, RefuseImpossibleDeals) {
  const std::pair<Request, std::string> cases[] = {{{{}, {1}}, "Need at least 1 tableau column."},
                                                   {{{1}, {}}, "Need at least 1 category."},
                                                   {{{1, -1}, {1}}, "Negative tableau height"},
                                                   {{{3}, {1}}, "tableauSlots=3 > totalCards=2"}};
  for (const auto& [name, generate] : kGenerators) {
    for (const auto& [request, message] : cases) {
      // Sampled has short messages of its own, but the same check of the card count.
      if (name == "Sampled" && !message.starts_with("tableauSlots")) continue;
      EXPECT_THAT([&] { generate(request); }, ThrowsMessage<ArgumentError>(HasSubstr(message)))
          << name;
    }
    // SmartMix takes a negative count as no words instead of refusing it: {1, -1} gives two cards
    // and then one, the 3 expected below.
    if (name != "SmartMix") {
      EXPECT_THROW(generate({{1}, {1, -1}}), ArgumentError) << name;
    }
  }
  EXPECT_THAT(SmartMix({{1}, {1, -1}}).Placements, SizeIs(3));
  // The retrying generator checks first, so it refuses even when it is to try no deal at all.
  for (const auto& [request, message] : cases) {
    EXPECT_THAT(
        [&] {
          LayoutGeneratorDifficulty::Generate(request.heights, request.counts, {.MaxAttempts = 0});
        },
        ThrowsMessage<ArgumentError>(HasSubstr(message)));
  }
}

// The columns and then the stock, each from the top down. Categories are lettered as they appear,
// so that the text does not depend on their shuffled order; a capital is a category card.
std::string Pattern(const LayoutResult& layout) {
  // A category gets the next free number when first met and keeps it: try_emplace leaves a known
  // entry alone, and size() is read before the insertion, so the first is 0, or 'a'.
  std::map<int, int> letters;
  std::string text;
  const auto write = [&](const Pile& pile) {
    // Piles hold their top card last, hence the reversal.
    for (const int id : std::views::reverse(pile)) {
      const CardPlacement& card = layout.Placements[id];
      const int letter = letters.try_emplace(card.CategoryIndex, letters.size()).first->second;
      text += static_cast<char>((card.IsCategory ? 'A' : 'a') + letter);
    }
  };
  // An empty column still writes its space, so heights {0, 6} give a text that starts with one.
  for (const Pile& column : layout.Tableau) {
    write(column);
    text += ' ';
  }
  text += "/ ";
  write(layout.Stock);
  return text;
}

// A pattern must match the whole text for seeds 0 to 7, so it fixes what the seed may not change
// and leaves open the rest: [Cc]{3} lets the category card lie anywhere among its three.
TEST(Generators, EachLayOutTheirOwnPattern) {
  const struct {
    std::string generator;
    Request request;
    std::string pattern;
  } cases[] = {
      {"Chained", {{3, 3}, {2, 2, 2}, 0}, "Aaa Bbb / [Cc]{3}"},
      {"Chained", {{4, 4}, {1, 1, 1, 1}, 1}, "AaBb CcDd / "},
      {"Parallel", {{4}, {3}, 1}, "aaaA / "},
      {"Parallel", {{4}, {3}, .5f}, "aaAa / "},    // 1.5 words go to 2
      {"Parallel", {{6}, {5}, .5f}, "aaAaaa / "},  // and so do 2.5
      {"Scattered", {{4}, {2, 2, 2}, 0}, "ABCa / bcabc"},
      {"Scattered", {{4}, {2, 2, 2}, 1}, "AaaB / bbCcc"},
      {"Layered", {{2}, {2, 2, 2}, 0}, "AB / aabb[Cc]{3}"},
      {"Layered", {{2, 2}, {1, 1}, 0}, "(AB ab|Ab aB|aB Ab|ab AB) / "},
      {"ReverseDeal", {{3, 3}, {2, 2}, 0}, "Aaa Bbb / "},
      {"ReverseDeal", {{4}, {2, 2}, 0}, "aabb / AB"},
      {"ReverseDeal", {{6}, {2, 2}, 1}, "AaaBbb / "},  // one column runs one category at a time
      {"Difficulty", {{2}, {2, 2, 2}, 0}, "Aa / BbbCcca"},
      {"Difficulty", {{2}, {1}, .5f}, "Aa / "},  // half a card of depth goes to 0, half a word to 1
      {"SmartMix", {{1, 1}, {3, 3}}, "A B / (ababab|bababa)"},
      {"Sampled", {{0, 6}, {5}}, " (Aa|aA)aaaa / "},
  };
  // Copies the row, because the loop writes the seed into the request and the table is const.
  for (auto [generator, request, pattern] : cases) {
    for (request.seed = 0; request.seed < 8; ++*request.seed) {
      EXPECT_THAT(Pattern(kGenerators.at(generator)(request)), MatchesRegex(pattern)) << generator;
    }
  }
}

TEST(PartialShuffle, RunsFromNoShuffleToAFullOne) {
  const auto shuffled = [](float chance) {
    engine::Random rng(1);
    Numbers numbers = Indexes(1000);
    PartialShuffle(numbers, chance, rng);
    return numbers;
  };
  // Seeded like the one inside the lambda, so at chance 1 the partial shuffle must draw the same
  // numbers in the same order as the full one.
  engine::Random rng(1);
  EXPECT_EQ(shuffled(0), Indexes(1000));
  EXPECT_EQ(shuffled(1), ShuffledIndexes(1000, rng));
  int kept = 0;
  // Counts the numbers still at their own index. At a chance of .1, 770 to 870 of the 1000 must
  // stay.
  for (int i = 0; const int number : shuffled(.1f)) kept += number == i++;
  EXPECT_NEAR(kept, 820, 50);
}

// Ids run category by category, the category card before its words: counts {0, 1, 0, 2} make 0,
// 1-2, 3 and 4-6. So card 4 heads the largest category and takes column 0, and card 1 takes column
// 2, as column 1 has no room.
TEST(LayoutGenerator, StartsWithTheLargestCategoriesAndDescribesEachCard) {
  const auto layout = LayoutGenerator::Generate(Numbers{1, 0, 1}, Numbers{0, 1, 0, 2}, 1);
  EXPECT_EQ(layout.Placements[4].ToString(), "Cat[3] -> T(0,0) S(-1) F(0)");
  EXPECT_EQ(layout.Placements[1].ToString(), "Cat[1] -> T(2,0) S(-1) F(1)");
  const auto index = std::ranges::find(layout.Stock, 2) - layout.Stock.begin();
  EXPECT_EQ(layout.Placements[2].ToString(), fmt::format("W[1:0] -> T(-1,-1) S({}) F(1)", index));
}

// Rows with two faults pin the order of the checks: empty heights, empty counts, negative height,
// negative count, and last the number of cards. Unlike the shared test, this one compares the full
// message.
TEST(LayoutGenerator, RefusesBadArgumentsWithShortMessagesInItsOwnOrder) {
  const std::pair<Request, std::string> cases[] = {
      {{{}, {}}, "tableauHeights is empty"},
      {{{}, {1}}, "tableauHeights is empty"},
      {{{1}, {}}, "categoryWordCounts is empty"},
      {{{1, -1}, {1}}, "negative height"},
      {{{-1}, {-1}}, "negative height"},
      {{{1}, {1, -1}}, "negative word count"},
      {{{9}, {-1}}, "negative word count"},  // though the cards are also too few
      {{{3}, {1}},
       "Not enough cards: tableauSlots=3 > totalCards=2. "
       "Reduce tableau heights or increase categoryWordCounts."}};
  for (const auto& [request, message] : cases) {
    EXPECT_THAT([&] { Sampled(request); },
                Throws<ArgumentError>(AllOf(Property(&ArgumentError::what, StrEq(message)),
                                            Property(&ArgumentError::parameter, IsEmpty()))))
        << message;
  }
}

TEST(LayoutGenerator, KeepsTheCardsOfACategoryApart) {
  const LayoutResult layout = Sampled({{12}, {20, 20, 20}});
  int previous = kNone;
  for (const int id : layout.Tableau[0]) {
    const CardPlacement& card = layout.Placements[id];
    if (card.IsCategory) continue;
    // Compares with the previous word's category and stores the new one in the same step. Category
    // cards are skipped without a reset, so words on both sides of one must differ as well.
    EXPECT_NE(card.CategoryIndex, std::exchange(previous, card.CategoryIndex));
  }
}

TEST(LayoutGeneratorSmartMix, SeesOnlyTheFirst256CategoriesWithCards) {
  for (int seed = 0; seed < 3; ++seed) {
    // Everything in sight is soon in the window, which would favour any category beyond.
    const auto layout =
        LayoutGeneratorSmartMix::Generate(Numbers{0}, Numbers(257, 2), seed, 0, 1, 999);
    // Each category has 3 cards, so ids from 768 belong to the 257th. The 256 before it have cards
    // enough to fill these 512 places.
    for (const int id : std::span(layout.Stock).first(512)) ASSERT_LT(id, 256 * 3);
  }
}

TEST(LayoutGeneratorDifficulty, TriesPlainDealsThenRemixedOnes) {
  using LayoutGeneratorDifficulty::Generate;
  const Numbers heights{3, 3}, counts{2, 2, 2};
  const auto easy = Generate(heights, counts, {.Seed = -7});
  EXPECT_FALSE(easy.usedFallback);
  // The first attempt uses the given seed itself, so it equals the single deal.
  EXPECT_EQ(easy.layout, Difficulty({heights, counts, 0, -7}));

  // One move cannot clear nine cards, so the attempts fail, yet a complete layout still comes
  // back, marked as a fallback.
  const auto hopeless = Generate(heights, counts, {.Seed = -7, .MovesLimit = 1});
  EXPECT_TRUE(hopeless.usedFallback);
  EXPECT_TRUE(IsConsistent(hopeless.layout.value()));

  // In a single column only a deal with the category card on top can be cleared.
  const Numbers tower{9}, words{8};
  // The one plain deal allowed fails at this difficulty, and the remix has to bring the category
  // card to the top.
  const auto remixed = Generate(tower, words, {.Seed = 1, .Difficulty = 1, .MaxAttempts = 1});
  EXPECT_TRUE(remixed.usedFallback);
  EXPECT_EQ(Pattern(remixed.layout.value()), "Aaaaaaaaa / ");

  // With no attempts there is nothing to remix, so callers must check the layout before they use
  // it.
  const auto untried = Generate(heights, counts, {.Seed = 1, .MaxAttempts = 0});
  EXPECT_TRUE(untried.usedFallback);
  EXPECT_FALSE(untried.layout);
}

}  // namespace
}  // namespace tessera
