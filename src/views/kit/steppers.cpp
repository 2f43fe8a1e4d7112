// Gives animations and particles a hand-drawn look by moving them at a low frame rate. Each script
// takes what it steps from its own object unless the template names another.
#include <algorithm>
#include <cmath>

#include "ecs/component_types.h"
#include "engine/animation/animator.h"
#include "engine/core/frame_clock.h"
#include "engine/render/particle_system.h"

namespace tessera {
namespace {

constexpr float kDefaultFps = 12;

float StepSeconds(float fps) { return 1 / std::max(1.f, fps); }

class AnimatorStepper : public Script {
 protected:
  void Fields(FieldList& field) override {
    field("animator", _animator);
    field("animFps", _animFps);
  }

  void OnCreate() override {
    if (!_animator) _animator = object().Get<Animator>();
  }

  Handle<Animator> _animator;
  float _animFps = kDefaultFps;
  float _accum = 0;
};

// Catches up after a long frame. The animator should not be "automatic".
class AnimatorStepFps final : public AnimatorStepper {
  void Update() override {
    if (!_animator) return;
    const float step = StepSeconds(_animFps);
    for (_accum += FrameClock::Current().deltaTime(); _accum >= step; _accum -= step) {
      _animator->Advance(step);
    }
  }
};
REGISTER_SCRIPT(AnimatorStepFps);

// Lets the animator run at full rate, and hides all but a few of its poses.
class AnimatorHoldPoseFps final : public AnimatorStepper {
  struct Bone {
    Handle<SceneObject> object;
    Vec3 position;
    float rotation;
    Vec2 scale;
  };

  static Bone PoseOf(SceneObject& bone) {
    return {&bone, bone.localPosition(), bone.localRotation(), bone.localScale()};
  }

  static void Restore(const Bone& bone) {
    bone.object->localPosition(bone.position);
    bone.object->localRotation(bone.rotation);
    bone.object->localScale(bone.scale);
  }

  void Fields(FieldList& field) override {
    AnimatorStepper::Fields(field);
    field("includeInactive", _includeInactive);
  }

  void OnCreate() override {
    AnimatorStepper::OnCreate();
    CollectBones(object());
  }

  void CollectBones(SceneObject& from) {
    _bones.push_back(PoseOf(from));
    for (const auto& child : from.children()) {
      if (_includeInactive || child->activeSelf()) CollectBones(*child);
    }
  }

  void LateUpdate() override {
    const float step = StepSeconds(_animFps);
    _accum += FrameClock::Current().deltaTime();
    const bool captures = _accum >= step;
    _accum = std::fmod(_accum, step);
    std::erase_if(_bones, [](const Bone& bone) { return !bone.object; });
    for (Bone& bone : _bones) {
      if (captures) {
        bone = PoseOf(*bone.object);
      } else {
        Restore(bone);
      }
    }
  }

  bool _includeInactive = true;
  std::vector<Bone> _bones;
};
REGISTER_SCRIPT(AnimatorHoldPoseFps);

// Takes one step a frame at most, and drops the rest of a long frame.
class ParticleStepFps final : public Script {
  void Fields(FieldList& field) override {
    field("ps", _ps);
    field("simFps", _simFps);
    field("withChildren", _withChildren);
  }

  void OnCreate() override {
    if (!_ps) _ps = object().Get<ParticleSystem>();
  }

  void Update() override {
    if (!_ps) return;
    // A system starts to play whenever it is enabled.
    if (!_ps->isPaused()) _ps->Pause(_withChildren);
    _accum += FrameClock::Current().deltaTime();
    if (_accum < StepSeconds(_simFps)) return;
    _ps->Simulate(StepSeconds(_simFps), _withChildren);
    _accum = 0;
  }

  Handle<ParticleSystem> _ps;
  float _simFps = kDefaultFps;
  bool _withChildren = true;
  float _accum = 0;
};
REGISTER_SCRIPT(ParticleStepFps);

}  // namespace
}  // namespace tessera
