/*
 * Builds the game's frame by adding its features to this group, one after another, in the
 * constructor. The features get no references to each other: they all receive the same context and
 * meet through its entities and components. The one exception is a routine handle that three of
 * them share. A new feature therefore has to be placed by asking whose changes it must see within
 * the same frame.
 */
#include "boot/game_logic.h"

#include "app/input/input_feature.h"
#include "app/screens/screen_states.h"
#include "levels/level_service.h"
#include "meta/ads/banner.h"
#include "meta/ads/current_level_ads.h"
#include "meta/ads/delayed_interstitial.h"
#include "meta/ads/forced_ads.h"
#include "meta/boosters/boosters.h"
#include "meta/coins/coins.h"
#include "meta/extra_moves/extra_moves.h"
#include "meta/rate_us/rate_us.h"
#include "meta/rewards/rewards.h"
#include "meta/shop/no_ads_feature.h"
#include "meta/shop/shop.h"
#include "meta/skins/skins.h"
#include "meta/skins/theme.h"
#include "meta/tracking/track_helper_feature.h"
#include "meta/tutorial/tutorial.h"
#include "meta/unlocks/hud_features.h"
#include "meta/unlocks/unlocks.h"
#include "play/cards/cards.h"
#include "play/cards/view_motion.h"
#include "play/completion/completion.h"
#include "play/input/pointer.h"
#include "play/level/level.h"
#include "play/level/level_flow.h"
#include "play/level/places.h"
#include "play/moves/jokers.h"
#include "play/moves/remaining_moves.h"
#include "play/piles/piles.h"
#include "play/piles/play_area.h"
#include "play/piles/sort_out.h"
#include "play/piles/top_cards.h"
#include "play/sounds/sounds.h"
#include "play/undo/savedata_sync.h"
#include "play/undo/snapshots.h"
#include "play/undo/undo.h"

namespace tessera {

// The order is behaviour: a change reaches the features below it in the same frame, and those above
// it in the next.
GameLogic::GameLogic(Context& context) {
  // Comes before every feature, so that none of them is ahead of it in the group.
  Add<LevelServiceInitializeLogic>(context);

  // One handle for ContinueFeature, StartFeature and RestartFeature, so that all three refer to
  // the same routine. With a handle each, one could not see what another had put there. The shared
  // pointer lets it outlive this constructor.
  const auto transition = std::make_shared<RoutineHandle>();
  Add<ContinueFeature>(context, transition);
  Add<ExperimentsFeature>(context);

  Add<ExtraMovesFeature>(context);
  Add<ExtraMovesForCoinsFeature>(context);
  Add<ExtraMovesForAdFeature>(context);
  Add<JokerBoosterFeature>(context);
  Add<UndoBoosterFeature>(context);
  Add<HintBoosterFeature>(context);
  Add<BottomButtonsFeature>(context);
  Add<SnackbarFeature>(context);
  Add<TutorialSnackbarFeature>(context);
  Add<NoAdsFeature>(context);
  Add<ShopFeature>(context);
  Add<CurrencyFeature>(context);
  Add<BuyFeature>(context);
  Add<IapFeature>(context);

  // Below the buttons, boosters and shop, so a change made there arrives here in the same frame.
  // Both take the handle that ContinueFeature was given above.
  Add<StartFeature>(context, transition);
  Add<RestartFeature>(context, transition);
  Add<ThemeFeature>(context);
  Add<SkinFeature>(context);

  Add<InputFeature>(context);
  Add<StartupFeature>(context);
  Add<MainMenuFeature>(context);
  Add<GameViewFeature>(context);
  Add<LevelFeature>(context);
  Add<LevelToUnlockFeature>(context);
  Add<PlayAreaFeature>(context);
  Add<UndoFeature>(context);
  Add<GameStateFeature>(context);

  // For example, a change made by ClickFeature reaches CardsFeature and MovingFeature in this
  // frame, but StartFeature, which stands above, only in the next.
  Add<ClickFeature>(context);
  Add<DragFeature>(context);
  Add<FrozenFeature>(context);
  Add<StockFeature>(context);
  Add<TableauFeature>(context);
  Add<FoundationFeature>(context);
  Add<CardsFeature>(context);
  Add<SortOutFeature>(context);
  Add<MovingFeature>(context);

  // Placed after the piles, cards and moves, to see their changes without a frame's delay.
  Add<LevelCompleteFeature>(context);
  Add<RewardFeature>(context);
  Add<GroupSizeFeature>(context);
  Add<CoveredFeature>(context);
  Add<RemoveJokerLogic>(context);

  Add<CurrentLevelAdsFeature>(context);
  Add<ForcedAdsFeature>(context);
  Add<DelayedInterstitialAdFeature>(context);
  Add<BannerFeature>(context);
  Add<CleanScreenFeature>(context);
  Add<RateUsFeature>(context);

  Add<CaptureInitialSnapshotLogic>(context);
  Add<RemainingMovesFeature>(context);
  Add<TutorialFeature>(context);
  // Follows the features that change cards and piles, and precedes SyncSavedataFeature, so that a
  // change made here is synchronised in the same frame. Below the sync it would wait for the next
  // one.
  Add<CaptureSnapshotLogic>(context);
  Add<SyncSavedataFeature>(context);
  Add<SoundsFeature>(context);
  Add<OutOfMovesFeature>(context);
  Add<TrackHelperFeature>(context);
}

}  // namespace tessera
