// Counts, by placement, the ads shown since the level was entered, watched to their end or not.
#pragma once

#include <string_view>

#include "ecs/logic.h"

namespace tessera {

int CountAdsInCurrentLevel(Context& context, std::string_view placement);

class CurrentLevelAdsFeature final : public Feature {
 public:
  explicit CurrentLevelAdsFeature(Context& context);
};

}  // namespace tessera
