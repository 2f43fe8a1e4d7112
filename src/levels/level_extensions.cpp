/*
 * Puts together the saved state of a new level and works out its bonus moves and the room it
 * needs. Apart from the tutorial, a level's description comes from the level service and goes
 * through `LevelDealer` to become cards. The size is computed from a description and the layout
 * configuration, whereas `IsSimpleLevel` counts the entities in play.
 */
#include "levels/level_extensions.h"

#include <algorithm>
#include <cmath>

#include "app/config/layout_config.h"
#include "levels/level_dealer.h"
#include "levels/level_service.h"
#include "levels/table_margins.h"
#include "services/remote_config/remote_config_service.h"

namespace tessera::LevelExtensions {
namespace {

constexpr int kSimpleLevelColumns = 3;
constexpr float kSimpleLevelCardScale = 0.9F;
// The row of the moves counter, the waste and the stock is this many cards wide.
constexpr int kTopRowCards = 4;

}  // namespace

std::shared_ptr<LevelSavedata> CreateWorldSavedata(Context& context, int inId) {
  return inId == kTutorialLevelId ? CreateWorldSavedataWordsForTutorial2()
                                  : CreateWorldSavedataWords2(context, inId);
}

std::shared_ptr<LevelSavedata> CreateWorldSavedataWords2(Context& context, int inId) {
  const LevelDesc* level = context.levelService().Value->GetLevelDesc(inId);
  if (!level) return LevelDealer::CreateLevelSavedata(inId, {}, 0);
  // The bonus goes into the saved moves alone; the solver's budget comes from the description's
  // own limit.
  return LevelDealer::CreateLevelSavedata(
      inId, LevelDealer::CreateCards(*level, LevelDealer::Deal(*level)),
      level->MovesLimit + GetMovesBonus(context, inId));
}

int GetMovesBonus(Context& context, int levelId) {
  if (!context.isRemoteConfigActivated() ||
      !context.remoteConfigService().Value->configData().IncreaseMovesLimitV2) {
    return 0;
  }
  if (levelId == 2) return 30;
  return levelId >= 3 && levelId <= 5 ? 20 : 0;
}

Vec2 CalculatePreferredPlayAreaSizeXY(Context& context, const LevelDesc& levelDesc) {
  if (!context.hasLayoutConfig() || !context.layoutConfig().Value) return {};
  const std::vector<int>& heights = levelDesc.TableauColumnWordsCount;
  // `std::ranges::max` below needs at least one height. Without a layout configuration the
  // function has returned before this test.
  if (heights.empty()) throw ArgumentError("Need at least 1 tableau column.", "levelDesc");
  const auto& card = context.layoutConfig().Value->CardLayout;
  const auto& tableau = context.layoutConfig().Value->TableauLayout;

  const int columns = static_cast<int>(heights.size());
  // Three columns still get the width of four cards, for the sake of the top row, but with each
  // card at 0.9 of its width.
  const auto cardsAcross = static_cast<float>(std::max(kTopRowCards, columns));
  const float cardWidth =
      columns == kSimpleLevelColumns ? card.SizeX * kSimpleLevelCardScale : card.SizeX;
  // The lowest card of a column counts in full and each further one adds an offset, so five cards
  // add four offsets.
  const float fan =
      std::abs(tableau.OffsetInDeck) * (static_cast<float>(std::ranges::max(heights)) - 1);
  using namespace TableMargins;
  return {tableau.CardsPadding * (cardsAcross - 1) + cardWidth * cardsAcross + 2 * kSide,
          card.SizeY + kTop + kBelowStock + card.SizeY + kBelowFoundations + card.SizeY + fan +
              kBottom};
}

bool IsSimpleLevel(Context& context) {
  return context.Select(Query::Foundation).entities().size() == kSimpleLevelColumns;
}

}  // namespace tessera::LevelExtensions
