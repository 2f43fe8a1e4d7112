/*
 * Holds the generator and mixer for saved cards against their counterparts for plain layouts:
 * equal heights, counts and seeds must lead to equal piles. Saved cards carry their place in their
 * own fields, so the piles are first extracted as lists of card ids and then compared. The
 * remaining tests cover what the plain layouts lack: ids from providers, fields left over from
 * play, a waste pile, heights inferred from positions, and errors for contradictory places.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "levels/alternatives/saved_cards/layout_generator_random2.h"
#include "levels/alternatives/saved_cards/layout_smart_mixer2.h"

namespace tessera {
namespace {

using namespace testing;
using GreedySolvabilityCheck_CardsLayout::TrySolveGreedy;
using LayoutSmartMixer2::InferTableauHeights;

// The table takes 12 cards. The 16 words and 4 category cards make 20, so 8 go to the stock.
const std::vector kHeights{3, 4, 5};
const std::vector kCounts{3, 5, 4, 4};

CardsLayout Deal() { return LayoutGeneratorRandom2::Generate(kHeights, kCounts, {.Seed = 5}); }

// Heights, counts and seed must stay the same as in Deal, or the comparisons between the two lose
// their meaning.
LayoutResult PlainDeal() {
  return LayoutGeneratorRandom::Generate(kHeights, kCounts, 5, true, .75f, -1);
}

void ExpectSamePiles(const CardsLayout& cards, const LayoutResult& layout) {
  // The 3 is the number of columns in kHeights; a smaller number throws, as the first test shows
  // with 2.
  EXPECT_EQ(ExtractTableauCardIds(cards, 3), layout.Tableau);
  EXPECT_EQ(ExtractStockCardIds(cards), layout.Stock);
  // A plain layout has no waste to compare with, so a fresh deal must have none.
  EXPECT_THAT(ExtractWasteCardIds(cards), IsEmpty());
}

TEST(SavedCardGenerator, DealsLikeTheGamesGenerator) {
  ExpectSamePiles(Deal(), PlainDeal());
  EXPECT_THROW(ExtractTableauCardIds(Deal(), 2), std::out_of_range);
}

TEST(SavedCardGenerator, NamesCardsByIndexOrThroughTheProviders) {
  // Cards are numbered category by category, the category card first. Category 0 with its 3 words
  // takes 0 to 3, category 1 starts at 4 with its category card, and so card 6 is its second word,
  // index 1.
  EXPECT_EQ(Deal().cards[6].categoryId, "1");
  EXPECT_EQ(Deal().cards[6].wordId, "1");

  // Counts the calls of the category provider. Both cards are expected to carry "call1", so it
  // must be asked once for the category and not once for each card.
  int asked = 0;
  const CardsLayout named = LayoutGeneratorRandom2::Generate(
      std::vector{2}, std::vector{1},
      {.Seed = 1,
       .InitialBackSide = false,
       .CategoryIdProvider = [&](int) { return fmt::format("call{}", ++asked); },
       .WordIdProvider = [](int category,
                            int word) { return fmt::format("{}-{}", category, word); }});
  EXPECT_THAT(named.cards, ElementsAre(CardSavedata{.categoryId = "call1",
                                                    .index = 1,
                                                    .isBackSide = false,
                                                    .isCategory = true,
                                                    .tableauIndex = 0},
                                       CardSavedata{.wordId = "0-0",
                                                    .categoryId = "call1",
                                                    .isBackSide = false,
                                                    .tableauIndex = 0}));
}

TEST(SavedCardMixer, MixesLikeTheGamesMixer) {
  const LayoutSmartMixer::Options options{.Attempts = 4, .GreedyStepLimit = 60, .Seed = 3};
  const auto mix = LayoutSmartMixer2::MixToGreedySolvable(Deal(), {options});
  // The plain mixer needs the counts as an argument, while the one for saved cards has to find
  // them in the cards.
  const auto plain = LayoutSmartMixer::MixToGreedySolvable(PlainDeal(), kCounts, options);
  ExpectSamePiles(mix.layout, plain.layout);
  EXPECT_EQ(mix.greedySolved, plain.greedySolved);
  // The reported steps must describe the layout that is returned, so a new playout with the same
  // limit of 60 has to arrive at the same number.
  EXPECT_EQ(mix.greedySteps, TrySolveGreedy(mix.layout, 60).steps);
}

// Of each card a remix keeps the word, category, face and place, and nothing else.
TEST(SavedCardMixer, StartsTheRestOfEachRecordAfresh) {
  CardsLayout played = Deal();
  // Sets fields that play may have changed. Fields that say where a card lies stay as dealt, so
  // that a clone can equal the fresh deal.
  for (CardSavedata& card : played.cards) {
    card.uniqueId = 9;
    card.imageId = "picture";
    card.isInPlay = false;
    card.isJoker = true;
    card.lastTableauIndex = 2;
    card.isInvisible = card.isPopulate = card.isCovered = true;
    card.cardIndexInCategory = 4;
  }
  EXPECT_EQ(LayoutSmartMixer2::DeepClone(Deal()), Deal());
  EXPECT_EQ(LayoutSmartMixer2::DeepClone(played), Deal());

  const LayoutSmartMixer2::Options options{{.Attempts = 4, .GreedyStepLimit = 60, .Seed = 3}};
  EXPECT_EQ(LayoutSmartMixer2::MixToGreedySolvable(played, options).layout,
            LayoutSmartMixer2::MixToGreedySolvable(Deal(), options).layout);
  // MixOnce advances the generator it is given, so each call gets its own with the same seed.
  engine::Random rng(3), sameRng(3);
  EXPECT_EQ(LayoutSmartMixer2::MixOnce(played, kHeights, rng, options),
            LayoutSmartMixer2::MixOnce(Deal(), kHeights, sameRng, options));
}

TEST(SavedCardMixer, ForcedColumnsBringNoFoundations) {
  for (const int columns : {7, 0, -2}) {
    for (int seed = 0; seed < 8; ++seed) {
      const auto mix = LayoutSmartMixer2::MixToGreedySolvable(
          Deal(), {{.Attempts = 1, .GreedyStepLimit = 60, .Seed = seed}, columns});
      // This playout sees the cards but not the forced number of columns. Equal results show that
      // forcing 7 columns on a deal of 3 does not give the mixer's own playout more room.
      const auto playout = TrySolveGreedy(mix.layout, 60);
      EXPECT_EQ(std::pair(mix.greedySolved, mix.greedySteps),
                std::pair(playout.solved, playout.steps));
    }
  }
}

TEST(SavedCardMixer, DealsEverythingToTheStockWhenNoColumnsAreForced) {
  for (const int columns : {0, -2}) {
    const auto mix = LayoutSmartMixer2::MixToGreedySolvable(Deal(), {{.Seed = 1}, columns});
    // All 20 cards must be in the stock, each exactly once and in whatever order the mix gives.
    EXPECT_THAT(ExtractStockCardIds(mix.layout),
                UnorderedElementsAreArray(Indexes(static_cast<int>(Deal().cards.size()))))
        << columns;
  }
}

TEST(SavedCardMixer, InfersHeightsFromTheHighestPositions) {
  // A height is the highest index plus one, not the number of cards: two cards at 4 and 0 give 5.
  // Column 0 holds nothing but is still listed, because column 1 follows it.
  const CardsLayout layout{{{.index = 4, .tableauIndex = 1}, {.index = 0, .tableauIndex = 1}}};
  EXPECT_THAT(InferTableauHeights(layout), ElementsAre(0, 5));
  // A requested number of columns can add empty ones but does not cut off columns in use, except
  // that 0 or less gives no columns at all. Without a request even an empty layout has one column.
  EXPECT_THAT(InferTableauHeights(layout, 1), ElementsAre(0, 5));
  EXPECT_THAT(InferTableauHeights(layout, 3), ElementsAre(0, 5, 0));
  EXPECT_THAT(InferTableauHeights(layout, 0), IsEmpty());
  EXPECT_THAT(InferTableauHeights(layout, -1), IsEmpty());
  EXPECT_THAT(InferTableauHeights({}, -1), IsEmpty());
  EXPECT_THAT(InferTableauHeights({}), ElementsAre(0));

  const CardsLayout fiveColumns = LayoutGeneratorRandom2::Generate(
      std::vector{2, 3, 1, 4, 2}, std::vector{4, 4, 4}, {.Seed = 1});
  EXPECT_THAT(InferTableauHeights(fiveColumns, 7), ElementsAre(2, 3, 1, 4, 2, 0, 0));
}

TEST(SavedCardMixer, BringsWasteCardsBackIntoPlay) {
  const CardsLayout layout{{{.categoryId = "a", .isCategory = true, .tableauIndex = 0},
                            {.categoryId = "A", .isInWaste = true, .isCategory = true}}};
  // Greedy play completes one category but does not win while the other category card lies in the
  // waste. A mix deals that card again, after which the same greedy play succeeds.
  const auto playout = TrySolveGreedy(layout, 10);
  EXPECT_FALSE(playout.solved);
  EXPECT_EQ(playout.completedCats, 1);
  EXPECT_TRUE(LayoutSmartMixer2::MixToGreedySolvable(layout, {{.Seed = 1}}).greedySolved);
}

TEST(SavedCardMixer, RefusesUnsoundCards) {
  // The returned function holds its own copy of the layout, so the exception arises when the
  // matcher calls it and not while the argument is built.
  const auto mixing = [](CardsLayout layout) {
    return [=] { LayoutSmartMixer2::MixToGreedySolvable(layout, {{.Seed = 1}}); };
  };
  EXPECT_THAT(mixing({}), ThrowsMessage<ArgumentError>(StrEq("Empty layout.")));
  EXPECT_THAT(mixing({{{.categoryId = "a"}, {}}}),
              ThrowsMessage<LayoutError>(StrEq("card 1 has null/empty categoryId")));

  // Each case breaks one rule: a card lies in exactly one place, its column is below the number of
  // columns, and its index is not negative. With 2 columns, 2 is the first bad column.
  const std::pair<CardSavedata, std::string> cases[] = {
      {{.isInStock = true, .foundationIndex = 0},
       "Card 0 must belong to exactly 1 place, got membership=2 "
       "(tableau=False, stock=True, waste=False, foundation=True)"},
      {{.tableauIndex = 2}, "Card 0 has bad tableauIndex=2, cols=2"},
      {{.index = -1, .tableauIndex = 0}, "Card 0 has negative tableau index(pos)=-1"},
      {{.index = -1, .isInStock = true}, "Card 0 has negative stock index=-1"}};
  for (const auto& [card, message] : cases) {
    EXPECT_THAT([&] { LayoutSmartMixer2::ValidateAllCardsUsed({{card}}, 2); },
                ThrowsMessage<LayoutError>(StrEq(message)));
  }
}

TEST(SavedCardMixer, ClosesGapsInTheStock) {
  CardsLayout layout{{{.index = 7, .isInStock = true}, {.index = 3, .isInStock = true}}};
  // The order by index is kept while the numbers close up from 0: 7 and 3 become 1 and 0. The
  // records themselves stay where they are in the list.
  LayoutSmartMixer2::NormalizeStockIndexes(layout);
  EXPECT_THAT(layout.cards,
              ElementsAre(Field(&CardSavedata::index, 1), Field(&CardSavedata::index, 0)));
}

}  // namespace
}  // namespace tessera
