// The base of an animation that plays while its object shows.
#pragma once

#include "ecs/component_types.h"
#include "engine/animation/tween.h"
#include "engine/scene/script.h"

namespace tessera {

class UiAnimationView : public Script {
 public:
  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;

  void Fields(FieldList& field) override { field("autoStart", _autoStart); }

 protected:
  // Ends the object's tweens, sets it upright, and has it swell to `scale` and back.
  Tween Pop(SceneObject& target, float scale);

 private:
  void OnEnable() override {
    if (_autoStart) StartAnimation();
  }
  void OnDisable() override { StopAnimation(); }

  bool _autoStart = true;
};

}  // namespace tessera
