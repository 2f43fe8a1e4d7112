// The last step of the bootstrap: settles consent, sets the unique `GdprConsent`, and then
// `BootstrapComplete`.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class GdprAndAttFeature final : public LogicGroup {
 public:
  explicit GdprAndAttFeature(Context& context);
};

}  // namespace tessera
