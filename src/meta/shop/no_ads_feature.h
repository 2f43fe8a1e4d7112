// The entity whose `Active` tells every ad rule that ads are off. The saved end time is looked at
// only at start-up; afterwards only a no-ads reward changes the flag.
#pragma once

#include "ecs/logic.h"
#include "services/ads/no_ads.h"  // IWYU pragma: export

namespace tessera {

class NoAdsFeature final : public Feature {
 public:
  explicit NoAdsFeature(Context& context);
};

namespace NoAdsExtensions {

// Looks at the saved end time again, and makes the feature unavailable.
void Enable(Context& context);

}  // namespace NoAdsExtensions

}  // namespace tessera
