// Haptics through the rumble motor of the device, where it has one.
#pragma once

#include <memory>

#include "engine/sdk/haptics.h"

namespace engine {

class RumbleHaptics final : public Haptics {
 public:
  // Without `useDevice` no hardware is touched, and haptics are unsupported.
  explicit RumbleHaptics(bool useDevice);
  ~RumbleHaptics() override;

  bool isSupported() const override;
  void Play(HapticPreset preset) override;

 private:
  struct Motor;

  std::unique_ptr<Motor> _motor;
};

}  // namespace engine
