// Turns requests for fullscreen ads into shows, one of each kind at a time, and counts the watched
// ads by the requester's `AdPlacement`.
//
//   RequestReward        RewardedAdPlaying      RewardedAdResult, with Claim if it was watched
//   RequestInterstitial  InterstitialAdPlaying  InterstitialAdResult; the entity is then destroyed
#pragma once

#include "ecs/logic.h"

namespace tessera {

class RewardedAdFeature final : public Feature {
 public:
  explicit RewardedAdFeature(Context& context);
};

class InterstitialAdFeature final : public Feature {
 public:
  explicit InterstitialAdFeature(Context& context);
};

// Null for a placement without a record.
AdPlacementSavedata* FindWatchedAds(std::vector<AdPlacementSavedata>& counts,
                                    const std::string& placement);

// Adds one to the record of the placement, which is appended if there is none.
void CountWatchedAd(std::vector<AdPlacementSavedata>& counts, const std::string& placement);

}  // namespace tessera
