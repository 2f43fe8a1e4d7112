/*
 * Builds the ad units meant for this platform, funnels their events into the service's own streams
 * and serves each show request from a unit that is ready. Events travel up from unit to service to
 * subscribers, while requests travel down through `ShowAdType`, which asks `FindReadyUnit` at the
 * moment of the call. Subscribers must therefore be in place before `Initialize`, which starts the
 * first loads.
 */
#include "services/ads/ad_service.h"

#include <algorithm>

#include "app/util/debug.h"
#include "engine/core/completions.h"

namespace tessera {

void AdService::Initialize(const IAdvertisingConfig& config) {
  for (const AdUnitDesc& desc : config.AdUnits) {
    if (desc.Platform != GetAdPlatform()) continue;
    std::unique_ptr<IAdUnit> unit = _adUnitFactory->CreateAdUnit(desc);
    if (!unit) continue;
    // Comes before the unit's own `Initialize`, which starts a load whose events would otherwise
    // find no listener.
    ListenTo(*unit);
    _adUnits.emplace_back(std::move(unit))->Initialize();
  }
  Logger::Log("ApplovinMaxAdService initialized");
}

void AdService::ListenTo(IAdUnit& unit) {
  unit.OnRevenuePaid.Subscribe({*this, &AdService::PassOnRevenue});
  unit.OnStartAdvertisement.Subscribe({*this, &AdService::PassOnStart});
  unit.OnState.Subscribe({*this, &AdService::MergeReadyState});
  unit.OnLoaded.Subscribe({*this, &AdService::NoteBannerHeight});
}

void AdService::PassOnRevenue(const IAdUnit& unit, const engine::AdInfo& info) const {
  Debug::BrightLog("[AdService] OnRevenuePaid: adInfo: {0}", info.ToText());
  OnRevenuePaid.Send(unit, info);
}

void AdService::PassOnStart(const IAdUnit& unit, const std::string& placement) const {
  Debug::BrightLog("[AdService] OnStartAdvertisement: placement: {}", placement);
  OnStartAdvertisement.Send(unit, placement);
}

void AdService::MergeReadyState(const IAdUnit& unit, bool ready) const {
  // A loss of readiness is passed on only when no other unit of the type can step in. With a high
  // and a regular interstitial both ready, losing the high one sends nothing, because the regular
  // one is still found.
  if (ready || !FindReadyUnit(unit.type())) OnStateChanged.Send(unit.type(), ready);
}

void AdService::NoteBannerHeight(const IAdUnit& loaded) {
  if (const auto* banner = dynamic_cast<const IBannerAdUnit*>(&loaded)) {
    // Keeps the maximum, so a smaller banner that loads later does not shrink the reserved height.
    _bottomBannerHeight = std::max(_bottomBannerHeight, banner->bottomBannerHeight());
  }
}

void AdService::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) {
  ShowAdType(AdType::Rewarded, placement, [onComplete](bool watched) {
    if (onComplete) onComplete(watched);
  });
}

void AdService::ShowInterstitial(const std::string& placement, std::function<void()> onComplete) {
  ShowAdType(AdType::Interstitial, placement, [onComplete](bool) {
    if (onComplete) onComplete();
  });
}

void AdService::ShowBanner() {
  // The callback must not be empty, since `ShowAdType` calls it unchecked when no banner is ready.
  ShowAdType(AdType::Banner, "", [](bool) {});
}

// The banner on screen need not be the one that would be picked now, nor even ready.
void AdService::HideBanner() {
  for (const auto& unit : _adUnits) {
    if (auto* banner = dynamic_cast<IBannerAdUnit*>(unit.get())) banner->Hide();
  }
}

void AdService::ShowAdType(AdType type, const std::string& placement,
                           std::function<void(bool)> onComplete) {
  Debug::BrightLog("[AdService] ShowAdType: type: {0}", engine::EnumName(type));
  IAdUnit* unit = FindReadyUnit(type);
  // Posted rather than called here, so the caller's code does not run again before its own call
  // has returned.
  if (!unit) return engine::Completions::Current().Post(*this, [=] { onComplete(false); });

  switch (type) {
    case AdType::Banner: return dynamic_cast<IBannerAdUnit&>(*unit).Show();
    case AdType::Interstitial:
      return dynamic_cast<IInterstitialAdUnit&>(*unit).Show(placement, [=] { onComplete(true); });
    case AdType::Rewarded: return dynamic_cast<IRewardedAdUnit&>(*unit).Show(placement, onComplete);
  }
}

IAdUnit* AdService::FindReadyUnit(AdType type) const {
  // Value is the outer loop, so a ready high unit wins even when a regular one precedes it in the
  // config. Within one value the config order decides.
  for (const AdValueType value : {AdValueType::High, AdValueType::Regular}) {
    for (const auto& unit : _adUnits) {
      if (unit->type() == type && unit->valueType() == value && unit->isReady()) return unit.get();
    }
  }
  return nullptr;
}

}  // namespace tessera
