// What the app does with the saved game by itself.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Counts the starts of the app.
class SessionFeature final : public Feature {
 public:
  explicit SessionFeature(Context& context);
};

// The place for keeping a copy off the device. It does nothing.
class CloudSaveFeature final : public Feature {
 public:
  explicit CloudSaveFeature(Context& context);
};

}  // namespace tessera
