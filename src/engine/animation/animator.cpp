/*
 * Moves one clock over all tracks and writes each curve's value at that time to its target.
 * Enabling restarts the clock, and `Update` advances it by the frame time when the animator is
 * automatic.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_clock.h"

namespace engine {
namespace {

void Pose(SceneObject& object, AnimatedProperty property, float value) {
  // The axes that are not animated are written back as found, so several tracks can share an
  // object.
  const Vec3 position = object.localPosition();
  const Vec2 scale = object.localScale();
  switch (property) {
    case AnimatedProperty::X: return object.localPosition({value, position.y, position.z});
    case AnimatedProperty::Y: return object.localPosition({position.x, value, position.z});
    case AnimatedProperty::Rotation: return object.localRotation(value);
    case AnimatedProperty::Scale: return object.localScale(value);
    case AnimatedProperty::ScaleX: return object.localScale({value, scale.y});
    case AnimatedProperty::ScaleY: return object.localScale({scale.x, value});
  }
}

}  // namespace

REGISTER_SCRIPT(Animator);

void Animator::Track::Fields(FieldList& field) {
  field("target", target);
  field("property", property);
  field("curve", curve);
}

void Animator::Fields(FieldList& field) {
  field("clipName", clipName);
  field("tracks", tracks);
  field("loop", loop);
  field("automatic", automatic);
}

void Animator::Restart() {
  _time = 0;
  // Shows the first pose at once, even when nothing advances the clock later.
  Advance(0);
}

void Animator::Advance(float seconds) {
  const float end = length();
  // With a length of 1.2, a loop goes from 1.1 by 0.3 to 0.2, while a single run stops at 1.2. A
  // length of 0 must not reach `fmod`, which would give NaN.
  _time = loop && end > 0 ? std::fmod(_time + seconds, end) : std::min(_time + seconds, end);
  for (const Track& track : tracks) {
    // A target that was given but is gone skips its track; it does not fall back to the own
    // object.
    SceneObject* target = track.target ? track.target->get() : &object();
    if (target) Pose(*target, track.property, track.curve.Evaluate(_time));
  }
}

float Animator::length() const {
  float longest = 0;
  for (const Track& track : tracks) longest = std::max(longest, track.curve.length());
  return longest;
}

void Animator::Update() {
  // A single run ends exactly on the length, so this stops after the last pose.
  if (automatic && (loop || _time < length())) Advance(FrameClock::Current().deltaTime());
}

}  // namespace engine
