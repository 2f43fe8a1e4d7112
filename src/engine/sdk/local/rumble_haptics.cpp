/*
 * Turns each haptic preset into one rumble of fixed strength and length, and does nothing on a
 * device that cannot rumble.
 */
#include "engine/sdk/local/rumble_haptics.h"

#include "engine/io/application.h"

namespace engine {
namespace {

struct Pulse {
  float strength;
  float seconds;
};

Pulse PulseOf(HapticPreset preset) {
  switch (preset) {
    // Shares the short pulse after the switch, which also serves a value outside the enumeration.
    // Leaving out a `default` lets compilers warn when a new preset has no case.
    case HapticPreset::Selection: break;
    case HapticPreset::Success: return {0.6f, 0.12f};
    case HapticPreset::Warning: return {0.7f, 0.16f};
    case HapticPreset::Failure: return {0.9f, 0.24f};
    case HapticPreset::LightImpact: return {0.3f, 0.03f};
    case HapticPreset::MediumImpact: return {0.6f, 0.05f};
    case HapticPreset::HeavyImpact: return {1.0f, 0.09f};
    case HapticPreset::RigidImpact: return {0.9f, 0.025f};
    case HapticPreset::SoftImpact: return {0.25f, 0.09f};
  }
  return {0.35f, 0.02f};
}

}  // namespace

bool RumbleHaptics::isSupported() const { return Application::Current().canRumble(); }

void RumbleHaptics::Play(HapticPreset preset) {
  const Pulse pulse = PulseOf(preset);
  if (isSupported()) Application::Current().Rumble(pulse.strength, pulse.seconds);
}

}  // namespace engine
