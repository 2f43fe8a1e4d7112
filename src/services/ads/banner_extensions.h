// Whether the bottom of the screen belongs to a banner.
#pragma once

#include "app/features/features.h"
#include "services/ads/no_ads.h"

namespace tessera::BannerExtensions {

inline bool CanBannerBeShown(Context& context) {
  return FeatureExtensions::IsFeatureUnlockedAndAvailable(context, Features::Banner) &&
         !NoAdsExtensions::IsNoAdsActive(context);
}

}  // namespace tessera::BannerExtensions
