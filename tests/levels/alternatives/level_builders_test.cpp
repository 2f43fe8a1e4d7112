/*
 * Builds levels with the alternative builders and compares the savedata and the log they leave
 * with the level's description. The fixture fills a context with savedata and a level service; the
 * builders are free functions that take this context and a level id. Builders and level lookup
 * write to one captured log, so each check takes the text and empties it before the next. The last
 * two tests need no fixture and cover a single card record and the JSON defaults.
 */
#include "levels/alternatives/builders/level_builders.h"

#include <gmock/gmock.h>

#include "app/savedata/game_savedata.h"
#include "engine/io/resources.h"
#include "levels/alternatives/builders/level_layout.h"
#include "levels/alternatives/saved_cards/layout_smart_mixer2.h"
#include "levels/level_service.h"
#include "support/engine/folders.h"
#include "support/engine/log_capture.h"

namespace tessera {
namespace {

using namespace testing;
using namespace LevelExtensions;

class AlternativeBuilders : public Test {
 protected:
  AlternativeBuilders() {
    context.SetGameSavedata(std::make_shared<GameSavedata>());
    LevelServiceInitializeLogic(context).Initialize();
  }

  // The result is dereferenced unchecked, so the id must be one the service knows.
  const LevelDesc& Desc(int id) { return *context.levelService().Value->GetLevelDesc(id); }

  // Without the lines of the level lookup.
  std::string TakeLog() {
    std::string text;
    for (const std::string& line : log.lines()) {
      if (!line.starts_with("[Level] ")) text += line + ";";
    }
    log.Clear();
    return text;
  }

  // Members are constructed in this order before the constructor's body runs, so the log capture
  // already exists when the level service is initialized.
  engine::Resources resources{engine::AssetsFolder()};
  engine::Entropy entropy{1};
  engine::LogCapture log;
  Context context;
};

TEST_F(AlternativeBuilders, DealTheLevelAndLogTheirOwnChecks) {
  // MatchesRegex has to match the whole text, so an empty pattern means that nothing but lookup
  // lines was logged.
  const std::pair<decltype(&CreateWorldSavedataWords3), std::string> builders[] = {
      {CreateWorldSavedataWords3,
       R"(\[LevelGen\] level=2  solvable=(True|False)  steps=-?[0-9]+  movesLimit=[0-9]+;)"},
      {CreateWorldSavedataWords4, ".*solvable:True</color>;steps=[0-9]+;tries=[0-9]+;"},
      {CreateWorldSavedataWords5,
       "<color=#00FF00>layered solvable:(True|False)  steps=-?[0-9]+</color>;"},
      {CreateWorldSavedataWords6, ""},
      {CreateWorldSavedataWords7, ""}};
  const LevelDesc& desc = Desc(2);
  for (const auto& [build, logged] : builders) {
    const auto level = build(context, 2);
    EXPECT_THAT(TakeLog(), MatchesRegex(logged));
    EXPECT_EQ(level->id, 2);
    EXPECT_EQ(level->current.remainingMoves, desc.MovesLimit);
    EXPECT_THAT(level->current.cards, SizeIs(EstimateTotalCards(desc.WordCounts())));
    EXPECT_EQ(level->current.initials, level->current.cards);
    EXPECT_EQ(LayoutSmartMixer2::InferTableauHeights({level->current.cards}),
              desc.TableauColumnWordsCount);

    // An unknown id still yields a level, with that id and no cards. What this call logs ends up
    // in the next builder's TakeLog, so it may add lookup lines and nothing else.
    const auto unknown = build(context, -4);
    EXPECT_EQ(unknown->id, -4);
    EXPECT_THAT(unknown->current.cards, IsEmpty());
  }
}

TEST_F(AlternativeBuilders, TheTrialDealsItsOwnTable) {
  const auto level = CreateWorldSavedataImages2(context, 2);
  EXPECT_THAT(TakeLog(),
              MatchesRegex("(Remix greedySolved=(True|False), steps=[0-9]+;){1,10}time=.*"));
  EXPECT_EQ(level->current.remainingMoves, Desc(2).MovesLimit);
  EXPECT_THAT(LayoutSmartMixer2::InferTableauHeights({level->current.cards}),
              ElementsAre(5, 6, 7, 8, 9));
  EXPECT_EQ(level->current.cards.back().uniqueId, 97);
  EXPECT_FALSE(level->current.cards.back().isPopulate);
  EXPECT_THAT(level->current.initials, IsEmpty());
}

TEST(AddCard, IndexesAStockCardByTheListsLength) {
  std::vector<CardSavedata> cards;
  AddCard(cards, {.TableauIndex = 2, .TableauPos = 4, .IsCategory = true, .CategoryIndex = 3});
  // With no column named, the card goes to the stock. Its index is 1 because the list already
  // holds one card, even though it is the first in the stock.
  AddCard(cards, {.WordIndex = 5});
  EXPECT_THAT(
      cards,
      ElementsAre(
          CardSavedata{
              .wordId = "-1", .categoryId = "3", .index = 4, .isCategory = true, .tableauIndex = 2},
          CardSavedata{.wordId = "5", .categoryId = "0", .index = 1, .isInStock = true}));
}

TEST(LevelLayouts, ReadFromJsonWithNoMoveLimitByDefault) {
  const auto database = engine::FromJsonText<LevelLayoutsDatabase>(
      R"({"Levels": [{"Categories": [{"WordsData": [{"WordId": "paw"}]}]}]})");
  EXPECT_EQ(database.Levels.at(0).MovesLimit, -1);
  EXPECT_EQ(database.Levels.at(0).Categories.at(0).WordsData.at(0).WordId, "paw");
}

}  // namespace
}  // namespace tessera
