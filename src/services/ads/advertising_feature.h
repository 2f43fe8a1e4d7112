// Starts the mediation service and, once it is up, sets the unique `AdService`, which lets the game
// start. From then on `BannerAdReady`, `InterstitialAdReady` and `RewardedAdReady` follow the
// units.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class AdvertisingFeature final : public Feature {
 public:
  explicit AdvertisingFeature(Context& context);
};

}  // namespace tessera
