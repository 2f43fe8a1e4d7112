// Haptics through the application's rumble motor, where the device has one.
#pragma once

#include "engine/sdk/haptics.h"

namespace engine {

class RumbleHaptics final : public Haptics {
 public:
  bool isSupported() const override;
  void Play(HapticPreset preset) override;
};

}  // namespace engine
