// The one door through which the game shows ads. The unique `AdService` component owns it. Features
// do not call it for fullscreen ads, but raise a request (see ad_requests.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_unit.h"

namespace tessera {

// With whether any unit of the type is ready.
using OnAdTypeStateChangedStream = ECS::Stream<AdType, bool>;

class IAdService {
 public:
  virtual ~IAdService() = default;

  // In screen pixels: the tallest banner that has loaded, shown or not.
  virtual float bottomBannerHeight() const = 0;

  // Each is answered exactly once, between logic passes, also when no ad is ready.
  virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) = 0;
  virtual void ShowInterstitial(const std::string& placement, std::function<void()> onComplete) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void Initialize(const IAdvertisingConfig& config) = 0;

  OnAdTypeStateChangedStream OnStateChanged;
  OnRevenuePaidStream OnRevenuePaid;
  OnStartAdvertisementStream OnStartAdvertisement;
};

class AdService final : public IAdService, public engine::Tracked {
 public:
  static AdPlatformType GetAdPlatform() { return AdPlatformType::Android; }

  explicit AdService(std::unique_ptr<IAdUnitFactory> factory)
      : _adUnitFactory(std::move(factory)) {}

  float bottomBannerHeight() const override { return _bottomBannerHeight; }
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override;
  void ShowInterstitial(const std::string& placement, std::function<void()> onComplete) override;
  void ShowBanner() override;
  void HideBanner() override;
  void Initialize(const IAdvertisingConfig& config) override;

 private:
  void ShowAdType(AdType type, const std::string& placement, std::function<void(bool)> onComplete);
  // High-value units go first. Null when none is ready.
  IAdUnit* FindReadyUnit(AdType type) const;

  void ListenTo(IAdUnit& unit);
  void PassOnRevenue(const IAdUnit& unit, const engine::AdInfo& info) const;
  void PassOnStart(const IAdUnit& unit, const std::string& placement) const;
  void MergeReadyState(const IAdUnit& unit, bool ready) const;
  void NoteBannerHeight(const IAdUnit& loaded);

  std::unique_ptr<IAdUnitFactory> _adUnitFactory;
  std::vector<std::unique_ptr<IAdUnit>> _adUnits;
  float _bottomBannerHeight = 0;
};

}  // namespace tessera
