// Decides whether a moment that asks for an interstitial (`TryShowForcedAd`) gets one. A refused
// request is not tried again. The "ForcedAds" entity holds the lock and the cool-down.
//
// The remote `ApplyForcedAdsChangesV1` switches from the basic rules to the changed ones, under
// which a won level always earns an ad, from the fourth on.
#pragma once

#include <string>

#include "ecs/logic.h"

namespace tessera {

namespace ForcedAdExtensions {

// Starts a cool-down, unless the feature is locked or one is running.
void UpdateForcedAdsEndTime(Context& context, bool firstTime);

// The request is examined in the next pass.
inline void TryPlayInterstitialIfNeeded(Context& context, const std::string& placement) {
  context.SetTryShowForcedAd(placement);
}

constexpr double FinalDuration(double duration) { return duration; }

}  // namespace ForcedAdExtensions

class ForcedAdsFeature final : public Feature {
 public:
  explicit ForcedAdsFeature(Context& context);
};

}  // namespace tessera
