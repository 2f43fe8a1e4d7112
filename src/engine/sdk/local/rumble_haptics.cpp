#include "engine/sdk/local/rumble_haptics.h"

#include <SDL.h>

namespace engine {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

Pulse PulseOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: break;
    case HapticPreset::Success: return {0.6f, 120};
    case HapticPreset::Warning: return {0.7f, 160};
    case HapticPreset::Failure: return {0.9f, 240};
    case HapticPreset::LightImpact: return {0.3f, 30};
    case HapticPreset::MediumImpact: return {0.6f, 50};
    case HapticPreset::HeavyImpact: return {1.0f, 90};
    case HapticPreset::RigidImpact: return {0.9f, 25};
    case HapticPreset::SoftImpact: return {0.25f, 90};
  }
  return {0.35f, 20};
}

}  // namespace

struct RumbleHaptics::Motor {
  Motor() {
    for (int i = 0; hasSubsystem && !device && i < SDL_NumHaptics(); ++i) {
      device.reset(SDL_HapticOpen(i));
      if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
    }
  }

  ~Motor() {
    device.reset();
    if (hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool hasSubsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device{nullptr, SDL_HapticClose};
};

RumbleHaptics::RumbleHaptics(bool useDevice)
    : _motor(useDevice ? std::make_unique<Motor>() : nullptr) {}

RumbleHaptics::~RumbleHaptics() = default;

bool RumbleHaptics::isSupported() const { return _motor && _motor->device; }

void RumbleHaptics::Play(HapticPreset preset) {
  if (!isSupported()) return;
  const Pulse pulse = PulseOf(preset);
  SDL_HapticRumblePlay(_motor->device.get(), pulse.strength, pulse.milliseconds);
}

}  // namespace engine
