/*
 * Assembles the features of the app in the order in which they run. Three slots start as empty
 * features that hold a place in this order, so that logics can be added to them later. The
 * start-up is a chain: the ad service sets off `AppLogicInitializedLogic`, whose flag sets off
 * `GameLogicInitializeLogic`, which puts the game into its slot and raises a flag of its own.
 */
#include "boot/app_logic.h"

#include "app/device/internet.h"
#include "app/device/screen_size.h"
#include "app/feedback/feedback_features.h"
#include "app/savedata/savedata_feature.h"
#include "app/savedata/session.h"
#include "app/screens/screen_states.h"
#include "app/text/localization_feature.h"
#include "app/time/daily_reset.h"
#include "app/time/deadlines.h"
#include "app/time/server_time.h"
#include "app/time/time_provider.h"
#include "app/time/timers.h"
#include "app/util/debug.h"
#include "boot/game_logic.h"
#include "ecs/cleanup.h"
#include "ecs/idle_logic.h"
#include "ecs/signals.h"
#include "services/ads/ad_requests.h"
#include "services/ads/advertising_feature.h"
#include "services/ads/safe_area.h"
#include "services/attribution/adjust_feature.h"
#include "services/remote_config/firebase_feature.h"
#include "services/social/facebook_feature.h"
#include "services/tracking/tracking_feature.h"

namespace tessera {
namespace {

// The app is ready once it has its ad service.
class AppLogicInitializedLogic final : public ReactiveLogic {
 public:
  explicit AppLogicInitializedLogic(Context& context) : ReactiveLogic(context, Query::AdService) {}

 private:
  void Handle(std::span<Entity* const>) override { _context.isAppLogicInitialized(true); }
};

// Builds the game into its slot, which runs later in the same pass.
class GameLogicInitializeLogic final : public ReactiveLogic {
 public:
  explicit GameLogicInitializeLogic(Context& context)
      : ReactiveLogic(context, Query::AppLogicInitialized) {}

 private:
  // The flag may have been taken off again since the trigger, so it is tested once more.
  bool Accept(const Entity& entity) override { return entity.isAppLogicInitialized(); }

  void Handle(std::span<Entity* const>) override {
    // The slot has no game in it until now, so the new one is initialized here. The flag goes up
    // last, so whoever reacts to it finds the game complete.
    const auto game = std::make_shared<GameLogic>(_context);
    _context.gameFeaturesSlot().Value->Add(game);
    game->Initialize();
    Logger::Log("Game logic initialized");
    _context.isGameLogicInitialized(true);
  }
};

using AppInitializeLogic = IdleInitializeLogic;
using AppPausedLogic = IdleReactiveLogic;

}  // namespace

AppLogic::AppLogic(Context& context, const Shared<const ISavedataSerializer>& serializer,
                   const Shared<const ISavedataFactory>& savedataFactory) {
  // The slots come first, because the constructors of features add logics to them.
  context.SetFinalFeaturesSlot(std::make_shared<Feature>());
  context.SetBeforeGameFeaturesSlot(std::make_shared<Feature>());
  context.SetGameFeaturesSlot(std::make_shared<Feature>());

  Add<SavedataFeature>(kSavedataVersion, context, serializer, savedataFactory);

  Add<SessionFeature>(context);

  Add<AdvertisingFeature>(context);

  Add<TimeFeature>(context);

  Add<ResetDailyFeature>(context);

  Add<ServerTimeFeature>(context);

  Add<ScreenSizeFeature>(context);

  Add<SafeAreaFeature>(context);

  Add<AppLogicInitializedLogic>(context);

  Add<LocalizationFeature>(context);

  Add<EndTimeFeature>(context);

  Add<StartTimeFeature>(context);

  Add<RemainingSecondsFeature>(context);

  Add<CloudSaveFeature>(context);

  Add<TimerFeature>(context);

  Add<AudioFeature>(context);

  Add<AppInitializeLogic>(context);

  Add<InternetFeature>(context);

  Add<FirebaseFeature>(context);

  Add<FacebookFeature>(context);

  Add<AdjustFeature>(context);

  Add<TrackingFeature>(context);

  Add<AppPausedLogic>(context, Query::AppPaused.SetOrRemoved());

  Add<BlockScreenFeature>(context);

  Add<RewardedAdFeature>(context);

  Add<InterstitialAdFeature>(context);

  // Has to stay above the game slot, or a new game would wait for the next pass. It adds to the
  // slot and not to this list, which is being run at that moment.
  Add<GameLogicInitializeLogic>(context);

  // The slots are shared with the context, so what is added to them afterwards runs at these
  // places: before the game, in it, and after the signals.
  Add(context.beforeGameFeaturesSlot().Value);
  Add(context.gameFeaturesSlot().Value);
  Add<SignalFeature>(context);
  Add(context.finalFeaturesSlot().Value);
  Add<HapticFeature>(context);
  // Stays last, so that the features above, those in the final slot included, run before the
  // cleanup.
  Add<CleanupFeature>(context);
}

}  // namespace tessera
