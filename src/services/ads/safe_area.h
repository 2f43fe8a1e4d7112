// Keeps the unique `SafeArea`: what no notch or system bar covers, less the banner's strip for as
// long as a banner may be shown, so that the layout does not jump when one comes or goes.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class SafeAreaFeature final : public Feature {
 public:
  explicit SafeAreaFeature(Context& context);
};

}  // namespace tessera
