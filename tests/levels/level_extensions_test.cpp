/*
 * Creates playable levels through a full context and checks which content they use, how many moves
 * they grant and how much room they need. The fixture shares one saved game with the context, so a
 * test steers level creation by changing that object's offsets. The saved game has to be in the
 * context before the level service is initialized.
 */
#include "levels/level_extensions.h"

#include <gtest/gtest.h>

#include "app/config/layout_config.h"
#include "app/savedata/game_savedata.h"
#include "engine/io/preference_store.h"
#include "engine/io/resources.h"
#include "levels/deal/layout.h"
#include "levels/level_service.h"
#include "services/remote_config/remote_config_service.h"
#include "support/engine/folders.h"

namespace tessera {
namespace {

using namespace LevelExtensions;

class NewLevel : public testing::Test {
 protected:
  NewLevel() {
    // Members are built before this body runs, so the saved game exists although it is declared
    // last.
    context.SetGameSavedata(game);
    LevelServiceInitializeLogic(context).Initialize();
  }

  const LevelDesc& Desc(int id) { return *context.levelService().Value->GetLevelDesc(id); }

  Resources resources{AssetsFolder()};
  Entropy entropy{1};
  PreferenceStore preferences;
  Context context;
  std::shared_ptr<GameSavedata> game = std::make_shared<GameSavedata>();
};

TEST_F(NewLevel, TakesItsContentFromTheShownIdPlusTheOffsets) {
  game->newLevelsContentOffset = 13;
  game->temporaryCurrentLevelContentOffset = -3;
  // 400 + 13 - 3 = 410, which lies past the loop's end at 401 and folds back by 395 to 15. The
  // saved level keeps the shown id.
  const LevelDesc& desc = Desc(400);
  EXPECT_EQ(desc.Id, 15);

  const auto level = CreateWorldSavedata(context, 400);
  EXPECT_EQ(level->id, 400);
  EXPECT_EQ(level->current.remainingMoves, desc.MovesLimit);
  EXPECT_EQ(std::ssize(level->current.cards), EstimateTotalCards(desc.WordCounts()));
  EXPECT_NE(level->current.cards, CreateWorldSavedata(context, 400)->current.cards);
  EXPECT_EQ(CreateWorldSavedata(context, 1)->current.remainingMoves, -1) << "the tutorial";

  // 5 plus twice INT_MIN is 5 - 2^32, which would wrap to 5 in 32 bits. Added up in full it has no
  // content, and the result is a level without cards.
  game->newLevelsContentOffset = game->temporaryCurrentLevelContentOffset = INT_MIN;
  const auto empty = CreateWorldSavedata(context, 5);
  EXPECT_EQ(empty->id, 5);
  EXPECT_TRUE(empty->current.cards.empty());
}

TEST_F(NewLevel, GetsBonusMovesOnceTheRemoteParameterIsActivated) {
  const auto setParameter = [&](bool on) {
    context.SetRemoteConfigService(
        std::make_shared<RemoteConfigService>(RemoteConfigData{.IncreaseMovesLimitV2 = on}));
  };
  setParameter(true);
  // No offsets are set here, so both calls use the same content and the difference is the bonus
  // alone.
  const auto bonus = [&](int id) {
    return CreateWorldSavedata(context, id)->current.remainingMoves - Desc(id).MovesLimit;
  };
  // The parameter is already on, but it must have no effect until the activation flag is set.
  EXPECT_EQ(bonus(2), 0);
  context.isRemoteConfigActivated(true);
  for (const auto& [id, moves] : {std::pair{2, 30}, {3, 20}, {5, 20}, {6, 0}}) {
    EXPECT_EQ(bonus(id), moves) << id;
  }
  setParameter(false);
  EXPECT_EQ(bonus(2), 0);
}

TEST_F(NewLevel, NeedsRoomForItsColumns) {
  const auto size = [&](std::vector<int> heights) {
    return CalculatePreferredPlayAreaSizeXY(context, {.TableauColumnWordsCount = heights});
  };
  // Without a layout config the size is zero, not an error; with one, an empty list of columns is
  // refused.
  EXPECT_EQ(size({4, 5, 5}), Vec2(0));

  auto layout = std::make_shared<ILayoutConfig>();
  layout->CardLayout = {.SizeX = 1, .SizeY = 1.5F};
  layout->TableauLayout = {.CardsPadding = 0.2F, .OffsetInDeck = -0.3F};
  context.SetLayoutConfig(layout);
  EXPECT_FLOAT_EQ(size({4, 5, 5}).x, 5.2F);
  EXPECT_FLOAT_EQ(size({4, 5, 5}).y, 8.95F);
  EXPECT_FLOAT_EQ(size({1, 1, 1, 1, 1}).x, 6.8F);
  EXPECT_THROW(size({}), ArgumentError);
}

}  // namespace
}  // namespace tessera
