/*
 * Guards the quality of the levels from three sides: the rules a recipe must keep, the moves a
 * simple player needs on tiny deals, and that player's win rate on shipped levels. The rule cases
 * start from a sound set of recipes, apply one change to a copy and compare the complete list of
 * problems. A change must therefore break no more than the rule it is meant for.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "levels/database/level_factory.h"
#include "levels/level_recipe.h"
#include "levels/player/simulated_game.h"
#include "support/engine/folders.h"
#include "support/levels/layouts.h"

namespace tessera {
namespace {

using Levels = std::vector<LevelRecipe>;

// Each level has four pictures of its own: "1a" to "1d", "2a" and so on.
struct SoundContent {
  SoundContent() {
    for (int id = 1; id <= LevelConstants::LoopEnd; ++id) {
      // Four categories of 4 pieces plus their category cards make 20 cards, and the columns take
      // 14 of them. The expected messages below rest on these numbers.
      LevelRecipe& level = levels.emplace_back(LevelRecipe{id, 40, 100, {4, 5, 5}});
      for (const std::string look : {"a", "b", "c", "d"}) {
        pictures.push_back({0, std::to_string(id) + look, look, look});
        level.categories.push_back({pictures.back().name, 4});
      }
    }
  }

  Levels levels;
  // These belong to no level. The first shares only its ground with the "a" pictures and the
  // second only its pattern, so each can break one rule by itself.
  std::vector<PictureInfo> pictures{{0, "ground-a", "a", "z"}, {0, "pattern-a", "z", "a"}};
};

TEST(LevelRules, NameTheLevelAndTheRuleItBreaks) {
  const SoundContent sound;
  // An index is one less than the level id. Level 8 may reuse a picture of level 2, six levels on,
  // but level 7 may not. Level 400 also counts as near level 7, because the loop leads from 401
  // back to 7. The case with 17 pieces raises the moves too, since a larger level needs a higher
  // limit.
  const std::vector<std::pair<void (*)(Levels&), std::string>> cases{
      {[](Levels& all) { all[7].categories[0].picture = "2a"; }, ""},
      {[](Levels& all) { all.erase(all.begin() + 8); }, "level 9: missing id"},
      {[](Levels& all) { all.push_back(all[8]); }, "level 9: duplicate id"},
      {[](Levels& all) {
         all[0].columns = {5, 5, 4};
       },
       "level 1: the tutorial has the columns [4, 5, 5]"},
      {[](Levels& all) {
         all[1].columns = {7, 7};
       },
       "level 2: a table has 3 to 5 columns"},
      {[](Levels& all) {
         all[1].columns = {7, 7, 7};
       },
       "level 2: too few cards: 20 for columns that hold 21"},
      {[](Levels& all) { all[1].moves = 33; },
       "level 2: the limit of 33 moves is not between 34 and 44"},
      {[](Levels& all) { all[1].categories[0].pieces = 17, all[1].moves = 80; },
       R"(level 2: "2a" has 17 pieces, not 3 to 9)"},
      {[](Levels& all) { all[1].categories[1].picture = "2a"; },
       R"(level 2: duplicate picture "2a")"},
      {[](Levels& all) { all[1].categories[1].picture = "x"; },
       R"(level 2: there is no picture "x")"},
      {[](Levels& all) { all[1].categories[1].picture = "ground-a"; },
       R"(level 2: "2a" and "ground-a" share their ground)"},
      {[](Levels& all) { all[1].categories[1].picture = "pattern-a"; },
       R"(level 2: "2a" and "pattern-a" share their pattern)"},
      {[](Levels& all) { all[6].categories[0].picture = "2a"; },
       R"(level 7: "2a" returns within 5 levels of level 2)"},
      {[](Levels& all) { all[6].categories[0].picture = "400a"; },
       R"(level 7: "400a" returns within 5 levels of level 400)"}};
  for (const auto& [change, problems] : cases) {
    Levels levels = sound.levels;
    change(levels);
    EXPECT_EQ(fmt::to_string(fmt::join(FindBrokenRules(levels, sound.pictures), "; ")), problems);
  }
}

TEST(PlainPlayer, PlaysByTheRealRules) {
  // The second deal takes 4 moves: draw A, play it, then play the two words one by one. In the
  // last deal the only column keeps A under its word, so the player ends without a result.
  const std::vector<std::tuple<std::string, SpelledLayout, std::optional<int>>> cases{
      {"face-down cards do not join a run", Spell({"aaA"}), 3},
      {"each waste card is a move", Spell({"aa"}, "A"), 4},
      {"a run moves as one", Spell({"Aa", "a", "a"}), 5},
      {"its last foundation waits for a category that shows", Spell({"ab"}, "BA"), 6},
      {"it gives up", Spell({"Aa"}, "a"), std::nullopt}};
  for (const auto& [name, deal, moves] : cases) {
    EXPECT_EQ(PlayOut(deal.layout, deal.counts), moves) << name;
  }
}

// play-levels measures every level closely; this notices a change that spoils them at large.
TEST(ShippedLevels, AreWonByAPlainPlayer) {
  const engine::Resources resources(engine::AssetsFolder());
  // Pins the randomness, so that the win rates do not vary from run to run.
  const engine::Entropy entropy(1);
  LevelFactory factory;
  // Level 1 is left out because it is the tutorial with its fixed deal. Of 60 games, 0.85 asks for
  // 51 wins and the 0.5 further down for 30.
  for (int id = 2; id <= 10; ++id) {
    EXPECT_GE(PlayLevel(*factory.GetLevelDesc(id), 60).winRate(), 0.85) << id;
  }
  for (const int id : {50, 200, 400}) {
    EXPECT_GE(PlayLevel(*factory.GetLevelDesc(id), 60).winRate(), 0.5) << id;
  }
}

}  // namespace
}  // namespace tessera
