/*
 * Judges each TryShowForcedAd request and hands those that pass to RequestForcedInterstitial. A
 * request meets two logics: one may unlock the feature for it, the other checks the lock, a
 * pending ad, the cool-down and readiness. A granted request sets isWaitForcedAdResult, which
 * holds back others until an interstitial result clears it; ad results also start the next
 * cool-down. Lock, timer and end time live on one entity, which the initializing logic has to
 * create before requests are handled.
 */
#include "meta/ads/forced_ads.h"

#include "app/features/features.h"
#include "app/time/time_provider.h"
#include "meta/ads/ad_feature.h"
#include "meta/ads/ad_placements.h"
#include "meta/ads/delayed_interstitial.h"
#include "meta/ads/forced_ad_triggers.h"
#include "services/ads/no_ads.h"

namespace tessera {
namespace {

using namespace FeatureExtensions;

// Takes the place of the remote level under the changed rules; winning the level just below it, 4,
// already unlocks the feature.
constexpr int kFirstLevelUnderChangedRules = 5;

DateTime Now(Context& context) { return context.timeProvider().Value->nowUtc(); }

// Acts on a request unless the player has turned ads off.
class ForcedAdRequestLogic : public ReactiveLogic {
 protected:
  ForcedAdRequestLogic(Context& context, const char* logName)
      : ReactiveLogic(context, Query::TryShowForcedAd), _logName(logName) {}

  bool hasChangedRules() const { return RemoteParametersOf(_context).ApplyForcedAdsChangesV1; }

 private:
  virtual void HandleRequest(Entity& feature, const std::string& placement) = 0;

  bool Accept(const Entity&) final { return _context.hasTryShowForcedAd(); }

  void Handle(std::span<Entity* const>) final {
    const std::string placement = _context.tryShowForcedAd().Placement;
    Debug::BrightLog("[{}] Wants to show placement: {}", _logName, placement);
    // Stops both derived logics, so with ads turned off a request neither unlocks the feature nor
    // shows anything.
    if (NoAdsExtensions::IsNoAdsActive(_context)) return;
    HandleRequest(*GetFeatureEntity(_context, Features::ForcedAds), placement);
  }

  std::string_view _logName;
};

// Winning the level before the first one with ads counts as having reached it.
class ForcedAdUnlockByPlacementLogic final : public ForcedAdRequestLogic {
 public:
  explicit ForcedAdUnlockByPlacementLogic(Context& context)
      : ForcedAdRequestLogic(context, "ForcedAdUnlockByPlacementLogic") {}

 private:
  void HandleRequest(Entity& feature, const std::string& placement) override {
    if (!_context.isRemoteConfigActivated() || !hasChangedRules()) return;
    // With 5 as the first level, LevelComplete on level 4 passes, while the same placement on
    // level 3, or Restart on level 4, changes nothing.
    if (placement != AdPlacements::LevelComplete || !_context.hasCurrentLevelId() ||
        _context.currentLevelId().Value != kFirstLevelUnderChangedRules - 1) {
      return;
    }
    Debug::BrightLog("[ForcedAdUnlockByPlacementLogic] Feature unlocked by placement: {}",
                     placement);
    feature.isLocked(false);
  }
};

class ForcedAdFinishedLogic final : public ReactiveLogic {
 public:
  explicit ForcedAdFinishedLogic(Context& context)
      : ReactiveLogic(context, Query::InterstitialAdResult) {}

 private:
  // A result that arrives while an interstitial is still playing doesn't clear the flag, as that
  // would let another request through too early.
  bool Accept(const Entity&) override { return !_context.isInterstitialAdPlaying(); }
  void Handle(std::span<Entity* const>) override { _context.isWaitForcedAdResult(false); }
};

// A rewarded ad counts here as well, so it too puts off the next forced one. A timer that is
// already running is not restarted.
class ForcedAdResetTimerLogic final : public ReactiveLogic {
 public:
  explicit ForcedAdResetTimerLogic(Context& context)
      : ReactiveLogic(context, {Query::InterstitialAdResult, Query::RewardedAdResult}) {}

 private:
  void Handle(std::span<Entity* const>) override {
    ForcedAdExtensions::UpdateForcedAdsEndTime(_context, /*firstTime=*/false);
  }
};

class ForcedAdTryShowLogic final : public ForcedAdRequestLogic {
 public:
  explicit ForcedAdTryShowLogic(Context& context)
      : ForcedAdRequestLogic(context, "ForcedAdTryShowLogic") {}

 private:
  void HandleRequest(Entity& feature, const std::string& placement) override {
    const bool isUnlocked = IsFeatureUnlockedAndAvailable(_context, Features::ForcedAds);
    if (hasChangedRules()) {
      Debug::BrightLog(
          "[ForcedAdTryShowLogic] IsFeatureUnlockedAndAvailable( Features.ForcedAds ):{}",
          BoolText(isUnlocked));
      Debug::BrightLog("[ForcedAdTryShowLogic] Placement:{}", placement);
    }
    // The wait flag keeps a second request from being granted while the first ad is still being
    // announced or played.
    if (!isUnlocked || _context.isWaitForcedAdResult()) return;
    // Has to come before the cool-down test, or a won level could be refused because of an earlier
    // ad.
    if (hasChangedRules() && placement == AdPlacements::LevelComplete) EndCooldown(feature);
    if (IsCoolingDown(feature)) return;

    Debug::BrightLog("[ForcedAdTryShowLogic] isInterstitialAdReady: {}",
                     BoolText(_context.isInterstitialAdReady()));
    // A request refused here leaves the wait flag down, so the next one is judged afresh.
    if (!_context.isInterstitialAdReady()) return;
    RequestForcedInterstitial(_context, placement);
    _context.isWaitForcedAdResult(true);
  }

  // A deadline that had passed when it was set gets no timer, and so is never removed.
  bool IsCoolingDown(const Entity& feature) const {
    return feature.hasTimer() ||
           (feature.hasEndTime() && feature.endTime().ValueUtc > Now(_context));
  }

  // IsCoolingDown looks at both components, so both have to go.
  static void EndCooldown(Entity& feature) {
    if (feature.hasTimer()) feature.RemoveTimer();
    if (feature.hasEndTime()) feature.RemoveEndTime();
  }
};

class ForcedAdsFeatureInitializeLogic final : public AdFeatureInitializeLogic {
 public:
  explicit ForcedAdsFeatureInitializeLogic(Context& context)
      : AdFeatureInitializeLogic(context, Features::ForcedAds) {}

  void Initialize() override {
    // Unlike the banner's entity, this one is created whether or not ads are turned off.
    CreateFeature();
    const std::optional<std::int64_t> level = GetLevelToUnlock();
    Debug::BrightLog("_context.remoteConfigService.Value.ConfigData.ForcedAds.LevelToUnlock: {}",
                     level ? std::to_string(*level) : "");
  }

 private:
  std::optional<std::int64_t> GetLevelToUnlock() const override {
    IRemoteConfigData& remote = RemoteParametersOf(_context);
    return remote.ApplyForcedAdsChangesV1 ? kFirstLevelUnderChangedRules
                                          : remote.ForcedAds.LevelToUnlock;
  }

  void Handle(std::span<Entity* const>) override {
    // The lock must be brought up to date first: UpdateForcedAdsEndTime returns at once while the
    // feature is locked, and the initial cool-down would not start.
    UpdateLock();
    Debug::BrightLog("[ForcedAdsFeatureInitializeLogic] isLocked: {}",
                     BoolText(_feature->isLocked()));
    ForcedAdExtensions::UpdateForcedAdsEndTime(_context, /*firstTime=*/true);
  }
};

}  // namespace

void ForcedAdExtensions::UpdateForcedAdsEndTime(Context& context, bool firstTime) {
  if (!context.hasRemoteConfigService() || !context.isRemoteConfigActivated() ||
      !IsFeatureUnlockedAndAvailable(context, Features::ForcedAds)) {
    return;
  }
  const ForcedAdsRemoteConfigData& rules = RemoteParametersOf(context).ForcedAds;
  // The initial value applies when the lock has just been recomputed, the other one after an ad.
  const int seconds = ClampToInt(firstTime ? rules.InitialCooldown : rules.Cooldown);
  Debug::BrightLog("[ForcedAd] Reset for {0} sec.", seconds);
  Entity& feature = *GetFeatureEntity(context, Features::ForcedAds);
  // Only a timer blocks a new deadline; an end time left without one is overwritten. With 90
  // seconds, a cool-down set at 12:00:00 ends at 12:01:30.
  if (!feature.hasTimer()) feature.SetEndTime(Now(context) + TimeSpan::FromSeconds(seconds));
}

ForcedAdsFeature::ForcedAdsFeature(Context& context) {
  // Has to stay ahead of ForcedAdTryShowLogic, so that the very request that unlocks the feature
  // can also be granted.
  Add<ForcedAdUnlockByPlacementLogic>(context);
  Add<ForcedAdFinishedLogic>(context);
  Add<ForcedAdResetTimerLogic>(context);
  Add<ForcedAdTryShowLogic>(context);
  Add<ForcedAdsFeatureInitializeLogic>(context);
  Add<ForcedAdTriggersFeature>(context);
}

}  // namespace tessera
