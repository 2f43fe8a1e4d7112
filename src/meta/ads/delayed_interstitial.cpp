/*
 * Puts a timer between the wish for a forced interstitial and the request that plays it.
 * RequestForcedInterstitial either creates the request entity at once or sets
 * RequestDelayedInterstitialAd on the context. The latter starts a timer on the feature entity,
 * and the removal of that timer creates the request entity. The placement waits in the context
 * component meanwhile, so the component has to outlive the timer.
 */
#include "meta/ads/delayed_interstitial.h"

#include "app/features/features.h"
#include "app/view/entity_extensions.h"
#include "meta/ads/ad_feature.h"
#include "meta/unlocks/unlocks.h"

namespace tessera {
namespace {

using namespace FeatureExtensions;

constexpr char kPreAdScreenView[] = "PreAdScreenView";
constexpr double kAnnouncementSeconds = 1;

// Both paths end here. The placement is set before the flag, so the entity already has it when
// isRequestInterstitial is raised.
void RequestInterstitialNow(Context& context, const std::string& placement) {
  Entity& request = context.CreateEntity("INTER " + placement);
  request.SetAdPlacement(placement);
  request.isRequestInterstitial(true);
}

class DelayedInterstitialAdFeatureInitializeLogic final : public ReactiveLogic,
                                                          public IInitializeLogic {
 public:
  explicit DelayedInterstitialAdFeatureInitializeLogic(Context& context)
      : ReactiveLogic(context, Query::RemoteConfigActivated) {}

  void Initialize() override {
    _feature = &CreateLockedFeature(_context, Features::DelayedInterstitialAd);
    // Computed once by hand, since the parameters may already be active and would then bring no
    // further change to react to.
    UpdateLock();
    EntityExtensions::SetUiPrefab(_context.CreateEntity(kPreAdScreenView), _context,
                                  kPreAdScreenView);
  }

 private:
  bool Accept(const Entity&) override { return _context.isRemoteConfigActivated(); }
  void Handle(std::span<Entity* const>) override { UpdateLock(); }

  void UpdateLock() {
    // Both conditions count: with active parameters but ApplyForcedAdsChangesV1 off, the feature
    // stays locked and interstitials skip the announcement.
    _feature->isLocked(!_context.isRemoteConfigActivated() ||
                       !RemoteParametersOf(_context).ApplyForcedAdsChangesV1);
    Debug::BrightLog("[DelayedInterstitialAdFeatureInitializeLogic] isLocked: {}",
                     BoolText(_feature->isLocked()));
  }

  engine::Handle<Entity> _feature;
};

class DelayedInterstitialAdStartTimerLogic final : public ReactiveLogic {
 public:
  explicit DelayedInterstitialAdStartTimerLogic(Context& context)
      : ReactiveLogic(context, Query::RequestDelayedInterstitialAd) {}

 private:
  bool Accept(const Entity&) override { return _context.hasRequestDelayedInterstitialAd(); }

  void Handle(std::span<Entity* const>) override {
    // The timer goes on the feature entity, which is where DelayedInterstitialAdOnTimerEndedLogic
    // expects its removal.
    GetFeatureEntity(_context, Features::DelayedInterstitialAd)->SetTimer(kAnnouncementSeconds);
    Debug::BrightLog("[DelayedInterstitialAdShowLogic] Requested placement: {}",
                     _context.requestDelayedInterstitialAd().Placement);
  }
};

class DelayedInterstitialAdOnTimerEndedLogic final : public ReactiveLogic {
 public:
  explicit DelayedInterstitialAdOnTimerEndedLogic(Context& context)
      : ReactiveLogic(context, Query::Timer.Removed()) {}

 private:
  bool Accept(const Entity& entity) override {
    // Other entities lose timers too, and this one's matters only while a placement is waiting.
    return IsFeature(entity, Features::DelayedInterstitialAd) &&
           _context.hasRequestDelayedInterstitialAd();
  }

  void Handle(std::span<Entity* const>) override {
    const std::string placement = _context.requestDelayedInterstitialAd().Placement;
    RequestInterstitialNow(_context, placement);
    Debug::BrightLog("[DelayedInterstitialAdOnTimerEndedLogic] Show placement: {}", placement);
    // Closes the cycle: without a new request, Accept ignores a later removal of the timer.
    _context.RemoveRequestDelayedInterstitialAd();
  }
};

}  // namespace

void RequestForcedInterstitial(Context& context, const std::string& placement) {
  if (IsFeatureUnlockedAndAvailable(context, Features::DelayedInterstitialAd)) {
    context.SetRequestDelayedInterstitialAd(placement);
  } else {
    RequestInterstitialNow(context, placement);
  }
}

DelayedInterstitialAdFeature::DelayedInterstitialAdFeature(Context& context) {
  Add<DelayedInterstitialAdFeatureInitializeLogic>(context);
  Add<DelayedInterstitialAdStartTimerLogic>(context);
  Add<DelayedInterstitialAdOnTimerEndedLogic>(context);
}

}  // namespace tessera
