// Mirrors the language at start-up into the unique `Locale`, on whose signal views rebuild texts.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class LocalizationFeature final : public Feature {
 public:
  explicit LocalizationFeature(Context& context);
};

}  // namespace tessera
