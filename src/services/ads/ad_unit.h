// One ad unit id of the mediation service in one format. The ad service owns the units.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ecs/reactive/stream.h"
#include "engine/sdk/ad_mediation.h"
#include "services/ads/advertising_config.h"

namespace tessera {

class IAdUnit;

using OnAdLoadedStream = ECS::Stream<IAdUnit>;
// With whether the unit is ready.
using OnAdStateStream = ECS::Stream<IAdUnit, bool>;
using OnRevenuePaidStream = ECS::Stream<IAdUnit, engine::AdInfo>;
// With the placement.
using OnStartAdvertisementStream = ECS::Stream<IAdUnit, std::string>;
using OnAdFinishedStream = ECS::Stream<bool>;
using OnAdClosedStream = ECS::Stream<bool>;
using OnAdFailedStream = ECS::Stream<bool>;

class IAdUnit : public engine::Tracked {
 public:
  explicit IAdUnit(AdUnitDesc desc) : _desc(std::move(desc)) {}

  const std::string& id() const { return _desc.Id; }
  const std::string& name() const { return _desc.Name; }
  AdType type() const { return _desc.Type; }
  AdValueType valueType() const { return _desc.Value; }

  // Starts listening to the mediation service, and the first load.
  virtual void Initialize() = 0;
  virtual bool isReady() const { return false; }

  OnAdLoadedStream OnLoaded;
  OnAdStateStream OnState;
  OnRevenuePaidStream OnRevenuePaid;
  OnStartAdvertisementStream OnStartAdvertisement;

 private:
  AdUnitDesc _desc;
};

class IBannerAdUnit : public IAdUnit {
 public:
  using IAdUnit::IAdUnit;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void DestroyBanner() = 0;
  // In screen pixels; 0 until it has loaded.
  virtual float bottomBannerHeight() const = 0;
};

// Every show is answered exactly once, between logic passes.
class IInterstitialAdUnit : public IAdUnit {
 public:
  using IAdUnit::IAdUnit;

  virtual void Show(const std::string& placement, std::function<void()> onComplete) = 0;

  // The mediation units send none of these.
  OnAdFinishedStream OnFinished;
  OnAdClosedStream OnClosed;
};

// Every show is answered exactly once, between logic passes, with whether it earned the reward.
class IRewardedAdUnit : public IAdUnit {
 public:
  using IAdUnit::IAdUnit;

  virtual void Show(const std::string& placement, std::function<void(bool)> onComplete) = 0;

  // The mediation units send none of these.
  OnAdFinishedStream OnFinished;
  OnAdClosedStream OnClosed;
  OnAdFailedStream OnFailed;
};

class IAdUnitFactory {
 public:
  virtual ~IAdUnitFactory() = default;

  // Null for a unit of an unsupported SDK.
  virtual std::unique_ptr<IAdUnit> CreateAdUnit(const AdUnitDesc& desc) const = 0;
};

}  // namespace tessera
