// Whether the player has turned ads off.
#pragma once

#include "ecs/context.h"

namespace tessera::NoAdsExtensions {

inline bool IsNoAdsActive(Context& context) {
  return context.isNoAdsFeature() && context.noAdsFeatureEntity()->isActive();
}

}  // namespace tessera::NoAdsExtensions
