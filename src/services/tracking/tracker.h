// How game events become reports. Callers use the unique `TrackingService` component, which hands
// each call to every tracker.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/economy/item_types.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/report.h"
#include "services/ads/advertising_config.h"

namespace ECS {
// A declaration is enough here, since the interface takes the context only by reference.
class Context;
}

namespace tessera {

class IAdUnit;

// `amount` is what was granted, spent or used, and `amountOwned` the balance that goes with it.
class ITracker {
 public:
  // `EnumNames` below lists these by position, so a status added, removed or moved here needs the
  // same change there.
  enum class LevelStatus { Complete, Start, Restart, Leave, Lose, LoseRestart, Continue };

  // Trackers are owned and destroyed through `std::unique_ptr<ITracker>`, which needs a virtual
  // destructor to reach the derived class.
  virtual ~ITracker() = default;

  virtual void TrackAdRevenue(const IAdUnit& adUnit, const engine::AdInfo& adInfo) = 0;
  virtual void TrackAdvertisement(ECS::Context& context, AdType adType,
                                  const std::string& placement, bool hasNoAds) = 0;
  virtual void TrackLevelStatus(int levelId, LevelStatus status) = 0;
  virtual void TrackLevelIdGlobalParameter(int levelId) = 0;
  virtual void TrackExperimentName(const std::string& name) = 0;
  virtual void TrackExperimentGroup(const std::string& group) = 0;
  virtual void TrackBoosterUse(ECS::Context& context, BoosterType type, double amount,
                               double amountOwned) = 0;
  virtual void TrackBoosterReceive(BoosterType type, const std::string& actionGroup,
                                   const std::string& objectName, double amount,
                                   double amountOwned) = 0;
  virtual void TrackCurrencyReceive(CurrencyType type, const std::string& actionGroup,
                                    const std::string& objectName, double amount,
                                    double amountOwned) = 0;
  virtual void TrackCurrencySpend(CurrencyType type, const std::string& actionGroup,
                                  const std::string& objectName, double amount,
                                  double amountOwned) = 0;
  virtual void TrackTutorialComplete() = 0;
  virtual void TrackShowRateUs(int levelId) = 0;
  virtual void TrackClickRateUs(int levelId) = 0;

 protected:
  // Builds the parameters of an advertisement event for derived trackers, so that they report it
  // with the same keys. The flag becomes the text "1" or "0". It is static because it needs
  // nothing from the tracker.
  static engine::ReportParameters AdvertisementParameters(AdType adType,
                                                          const std::string& placement,
                                                          bool hasNoAds) {
    return {{"adv_type", engine::EnumName(adType)},
            {"placement", placement},
            {"no_ads", hasNoAds ? "1" : "0"}};
  }
};

// The unnamed parameter only selects this overload by type. The names stand in enumerator order:
// `Complete` has value 0 and index 0, `Continue` value 6 and index 6. A list out of step with the
// enum would put the wrong name on a status without a compile error.
constexpr auto EnumNames(ITracker::LevelStatus) {
  return std::to_array<std::string_view>(
      {"Complete", "Start", "Restart", "Leave", "Lose", "LoseRestart", "Continue"});
}

}  // namespace tessera
