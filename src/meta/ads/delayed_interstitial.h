// Announces a forced interstitial with the pre-ad screen, a second before it plays. The feature is
// unlocked exactly when the changed rules for forced ads apply.
#pragma once

#include <string>

#include "ecs/logic.h"

namespace tessera {

// After the announcement where that is unlocked, and otherwise at once.
void RequestForcedInterstitial(Context& context, const std::string& placement);

class DelayedInterstitialAdFeature final : public Feature {
 public:
  explicit DelayedInterstitialAdFeature(Context& context);
};

}  // namespace tessera
