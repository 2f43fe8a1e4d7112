// Short vibrations. The host owns the service.
#pragma once

#include "engine/core/service.h"

namespace engine {

enum class HapticPreset {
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

class Haptics : public Service<Haptics> {
 public:
  virtual ~Haptics() = default;

  virtual bool isSupported() const = 0;
  virtual void Play(HapticPreset preset) = 0;
};

}  // namespace engine
