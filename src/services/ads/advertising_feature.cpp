/*
 * Brings ads up in three steps that trigger one another through the context. The SDK's callback
 * sets a flag, the flag leads to the creation of the ad service, and the new service leads to the
 * subscriptions and the first loads. Afterwards the last logic stays on as listener: it hands
 * revenue and ad starts to the tracker and mirrors readiness into one context flag per ad type.
 */
#include "services/ads/advertising_feature.h"

#include <fmt/ranges.h>

#include "app/util/debug.h"
#include "services/ads/ad_service.h"
#include "services/ads/ad_unit_factory.h"
#include "services/ads/no_ads.h"
#include "services/tracking/tracker.h"

namespace tessera {
namespace {

// Takes the ids of all configured units, including those of other platforms, which the ad service
// leaves out later. The extra parameter wants them as one string, so units "a" and "b" become
// "a,b".
AdMediation::Setup SetupOf(const IAdvertisingConfig& config) {
  std::vector<std::string> ids;
  ids.reserve(config.AdUnits.size());
  for (const AdUnitDesc& unit : config.AdUnits) ids.push_back(unit.Id);
  return {.sdkKey = config.MaxSdkKey,
          .adUnitIds = ids,
          .testDeviceIds = config.TestDeviceIds,
          .extraParameters = {{"disable_b2b_ad_unit_ids", fmt::to_string(fmt::join(ids, ","))}},
          // Whatever the player answered in the consent flow. Review this before publishing.
          .hasUserConsent = true,
          .doNotSell = false};
}

class MaxSdkInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    const auto& config = _context.advertisingConfig().Value;
    // Returning here leaves the flag unset, so neither of the later logics acts. They rely on this
    // check and read the config without testing it again.
    if (!config || config->AdUnits.empty()) {
      return Debug::Error(
          "[Advertising] AdvertisingConfig lists no ad unit: the game cannot start");
    }
    // Completion arrives through the callback, so nothing may assume the SDK is up when
    // `Initialize` returns.
    AdMediation::Current().Initialize(SetupOf(*config), *this,
                                      [this] { _context.isMaxSdkInitialized(true); });
  }
};

class AdServiceCreateLogic final : public ReactiveLogic {
 public:
  explicit AdServiceCreateLogic(Context& context)
      : ReactiveLogic(context, Query::MaxSdkInitialized) {}

 private:
  bool Accept(const Entity&) override { return _context.isMaxSdkInitialized(); }

  void Handle(std::span<Entity* const>) override {
    _context.SetAdService(std::make_shared<AdService>(std::make_unique<AdUnitFactory>()));
  }
};

class AdvertisingInitializeLogic final : public ReactiveLogic {
 public:
  explicit AdvertisingInitializeLogic(Context& context)
      : ReactiveLogic(context, Query::AdService) {}

 private:
  bool Accept(const Entity&) override { return _context.hasAdService(); }

  // Subscribes first, so that no report of the first loads is missed.
  void Handle(std::span<Entity* const>) override {
    IAdService& ads = *_context.adService().Value;
    ads.OnRevenuePaid.Subscribe({*this, &AdvertisingInitializeLogic::TrackRevenue});
    ads.OnStartAdvertisement.Subscribe({*this, &AdvertisingInitializeLogic::TrackStart});
    ads.OnStateChanged.Subscribe({*this, &AdvertisingInitializeLogic::OnStateChanged});
    // Starts the loads, and with them the events handled below.
    ads.Initialize(*_context.advertisingConfig().Value);
  }

  void TrackRevenue(const IAdUnit& unit, const AdInfo& info) const {
    Debug::Log("[Advertising] OnRevenuePaid adUnitId: {0}, Revenue: {1}", unit.id(), info.revenue);
    tracker().TrackAdRevenue(unit, info);
  }

  void TrackStart(const IAdUnit& unit, const std::string& placement) const {
    tracker().TrackAdvertisement(_context, unit.type(), placement,
                                 NoAdsExtensions::IsNoAdsActive(_context));
  }

  // The ad service has already merged the units of a type, so false means that none of them is
  // ready.
  void OnStateChanged(AdType type, bool ready) {
    SetReady(type, ready);
    Debug::Log("[Advertising] Ad type ({}) ready: {}", EnumName(type), BoolText(ready));
  }

  void SetReady(AdType type, bool ready) {
    switch (type) {
      case AdType::Banner: _context.isBannerAdReady(ready); return;
      case AdType::Interstitial: _context.isInterstitialAdReady(ready); return;
      case AdType::Rewarded: _context.isRewardedAdReady(ready); return;
    }
    throw std::out_of_range("adType: Unsupported ad unit type");
  }

  // Not checked for null: the tracking service must be in the context before the first revenue or
  // start event.
  ITracker& tracker() const { return *_context.trackingService().Value; }
};

}  // namespace

AdvertisingFeature::AdvertisingFeature(Context& context) {
  Add<MaxSdkInitializeLogic>(context);
  Add<AdServiceCreateLogic>(context);
  Add<AdvertisingInitializeLogic>(context);
}

}  // namespace tessera
