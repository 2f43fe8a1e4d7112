/*
 * Follows a deal into save data: cards are created from a level and its layout, remixed while the
 * solver fails, and given a move budget. Describe turns saved cards into short lines, so whole
 * levels can be compared as text, and also checks rules that hold for any new level. The fixed
 * tutorial deal goes through the same helper.
 */
#include "levels/level_dealer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/tutorial_deal.h"
#include "support/engine/log_capture.h"
#include "support/levels/layouts.h"

namespace tessera {
namespace {

using testing::ElementsAre;

// "<category>/<word>#<piece> <pile>[<index>]", then a mark for each flag.
std::vector<std::string> Describe(const LevelSavedata& level) {
  std::vector<std::string> lines;
  for (const CardSavedata& card : level.current.cards) {
    // A card's unique id must equal its position in the list, which is also the number of lines so
    // far.
    EXPECT_EQ(card.uniqueId, std::ssize(lines));
    lines.push_back(fmt::format(
        "{}/{}#{} {}{}{}[{}]{}{}{}{}{}", card.categoryId.value(), card.wordId.value(),
        card.cardIndexInCategory, card.isInStock ? "stock" : "",
        card.tableauIndex < 0 ? "" : fmt::format("column{}", card.tableauIndex),
        card.foundationIndex < 0 ? "" : fmt::format("foundation{}", card.foundationIndex),
        card.index, card.isCategory ? " category" : "", card.isBackSide ? "" : " up",
        card.isCovered ? " covered" : "", card.isPopulate ? " undealt" : "", card.imageId.value()));
  }
  // A new level has had no moves, so its initial cards must equal its current ones.
  EXPECT_EQ(level.current.initials, level.current.cards);
  return lines;
}

TEST(LevelDealer, SavesEachCardWithItsPictureAndPlace) {
  // 47 and 8 become the category ids in the save. The word flagged true yields the image id
  // ":tail", which Describe appends without a space; "paw" has none.
  const LevelDesc level{.Categories = {{{"cat", 47}, {{"paw"}, {":tail", 0, true}}}, {{"dog", 8}}}};
  const auto cards = LevelDealer::CreateCards(level, Spell({"", "aB"}, "aA").layout);
  EXPECT_THAT(Describe(*LevelDealer::CreateLevelSavedata(9, cards, 30)),
              ElementsAre("47/-1#-1 stock[1] category undealt", "47/0#0 column1[0] undealt",
                          "47/1#1 stock[0] undealt:tail", "8/-1#-1 column1[1] category undealt"));
}

TEST(LevelDealer, RemixesUntilTheSolverPassesOrTenTimes) {
  // The category card lies under its own word in the only column, so no move is possible and the
  // solver reports -1 steps.
  const SpelledLayout stuck = Spell({"Aa"});
  LayoutResult sound = Spell({"aA"}).layout;
  engine::LogCapture log;
  EXPECT_EQ(LevelDealer::RemixUntilSolvable(stuck.layout, stuck.counts, 9,
                                            [&](const LayoutResult&) { return sound; }),
            sound);
  // The first check counts as a try, so one remix gives "tries=2" and the full ten give
  // "tries=11".
  EXPECT_THAT(log.lines(),
              ElementsAre("<color=#00FF00>solvable:False</color>", "steps=-1",
                          "<color=#00FF00>solvable:True</color>", "steps=1", "tries=2"));

  int remixes = 0;
  LevelDealer::RemixUntilSolvable(stuck.layout, stuck.counts, 9,
                                  [&](const LayoutResult& same) { return ++remixes, same; });
  EXPECT_EQ(remixes, 10);
  EXPECT_EQ(log.lines().back(), "tries=11");
}

TEST(LevelDealer, TruncatesTheSolversBudget) {
  // The pairs fit a factor of 1.4: 7 * 1.4 = 9.8 gives 9, and 45 * 1.4 falls just short of 63 in
  // floating point and gives 62. INT_MAX must stay INT_MAX instead of overflowing.
  for (const auto& [limit, budget] : {std::pair{50, 70}, {7, 9}, {45, 62}, {INT_MAX, INT_MAX}}) {
    EXPECT_EQ(LevelDealer::SolverBudget({.MovesLimit = limit}), budget);
  }
}

TEST(TutorialDeal, IsAlwaysTheSame) {
  const auto level = LevelExtensions::CreateWorldSavedataWordsForTutorial2();
  EXPECT_EQ(level->id, 1);
  EXPECT_EQ(level->current.remainingMoves, -1);
  // The first category already lies on a foundation, except for word 2, which waits in the stock.
  // Category cards carry a name as their word id here, not the -1 of an ordinary deal.
  EXPECT_THAT(
      Describe(*level),
      ElementsAre("1/5#0 stock[0]", "3/Days#0 stock[1] category", "0/2#2 stock[2]",
                  "0/Transport#0 foundation0[0] category up covered", "0/0#0 foundation0[1] up",
                  "0/1#1 foundation0[2] up", "0/3#3 foundation0[3] up", "3/18#3 column0[0]",
                  "3/17#2 column0[1]", "3/16#1 column0[2]", "3/15#0 column0[3]",
                  "2/11#1 column1[0]", "3/19#4 column1[1]", "1/6#1 column1[2]", "2/10#0 column1[3]",
                  "2/Seasons#0 column1[4] category", "1/8#3 column2[0]", "2/13#3 column2[1]",
                  "1/7#2 column2[2]", "1/Games#0 column2[3] category", "2/12#2 column2[4]"));
}

}  // namespace
}  // namespace tessera
