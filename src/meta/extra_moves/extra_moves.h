// The two offers of the out-of-moves pop-up. Each is a feature entity, which adds its moves to the
// level when it is claimed.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Delivers and grants either offer.
class ExtraMovesFeature final : public Feature {
 public:
  explicit ExtraMovesFeature(Context& context);
};

class ExtraMovesForCoinsFeature final : public Feature {
 public:
  explicit ExtraMovesForCoinsFeature(Context& context);
};

// The offer's `Count` is the number of ads left today; at 0 it is not `Available`.
class ExtraMovesForAdFeature final : public Feature {
 public:
  explicit ExtraMovesForAdFeature(Context& context);
};

namespace ExtraMovesForAdExtensions {

int GetExtraMovesForAdMaxCount();
int GetExtraMovesForAdCountAvailable(Context& context);

// The record of all ads ever watched for moves; null before the first.
AdPlacementSavedata* GetAdPlacementSavedata(Context& context);
int GetExtraMovesForAdWatchedCount(Context& context);
// Resets that record, not the day's allowance.
void RefillExtraMovesForAd(Context& context);

}  // namespace ExtraMovesForAdExtensions

}  // namespace tessera
