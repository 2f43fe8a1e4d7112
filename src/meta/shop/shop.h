// Each product of the catalogue is an entity with its `IapId`, which the shop's configuration makes
// a coin bundle or an offer. Its button sets `Claim` on it; no payment is taken.
#pragma once

#include "ecs/logic.h"
#include "meta/screen_setup_logic.h"
#include "meta/view_interfaces.h"

namespace tessera {

// The products, and the coins that are given for an ad.
class ShopFeature final : public Feature {
 public:
  explicit ShopFeature(Context& context);
};

// Remembers which products were claimed.
class IapFeature final : public Feature {
 public:
  explicit IapFeature(Context& context);
};

class ShopViewSetupLogicBase : public ScreenSetupLogic<IShopView> {
 public:
  explicit ShopViewSetupLogicBase(Context& context) : ScreenSetupLogic(context, "ShopView") {}
};

}  // namespace tessera
