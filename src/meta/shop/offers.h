// Offers are products with several rewards, each sold once. The no-ads offers come first; the
// regular packs stay `Hidden` until the player has no-ads.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class OfferFeature final : public Feature {
 public:
  explicit OfferFeature(Context& context);
};

}  // namespace tessera
