// Asks for a vibration. `HapticFeature` plays it at the end of the frame, if haptics are on.
#pragma once

#include "ecs/context.h"

namespace tessera {

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

namespace HapticExtensions {

inline void HapticFeedback(Context& context, HapticType type) {
  context.CreateEntity("HapticFeedback").SetHaptic(type);
}

}  // namespace HapticExtensions

}  // namespace tessera
