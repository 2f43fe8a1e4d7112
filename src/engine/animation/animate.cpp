/*
 * Builds the ready-made tweens out of timelines that are handed to the current `Tweens`. The
 * movements and scalings go through `Axes`, which pairs a getter and a setter of the object with
 * the axes to change. `Property` then reads the start value at the first step and writes an
 * interpolated one at each step. Rotation uses `Property` directly, while delays and sequences add
 * timelines of their own.
 */
#include "engine/animation/animate.h"

#include "engine/animation/timeline.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Goes through `Vec4` to share the template's exact arrival at progress 1. Alpha is mixed like the
// other channels.
Color Interpolate(Color from, Color to, float progress) {
  const Vec4 mixed =
      Interpolate(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a), progress);
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

namespace Animate {
namespace {

// The getter and the setter are overloads of one name, and the types of these two members select
// the right one of each.
template <class Vector>
struct VectorProperty {
  Vector (SceneObject::*get)() const;
  void (SceneObject::*set)(Vector);
};

constexpr VectorProperty<Vec3> kPosition{&SceneObject::position, &SceneObject::position};
constexpr VectorProperty<Vec3> kLocalPosition{&SceneObject::localPosition,
                                              &SceneObject::localPosition};
constexpr VectorProperty<Vec2> kScale{&SceneObject::localScale, &SceneObject::localScale};

constexpr int kX = 0;
constexpr int kY = 1;

// Animates the axes from `firstAxis` on that `to` has values for, and leaves the rest to others.
template <class Vector, glm::length_t N>
Tween Axes(SceneObject& object, VectorProperty<Vector> property, glm::vec<N, float> to,
           float seconds, int firstAxis = kX) {
  using Part = glm::vec<N, float>;
  // The object is held by reference. It is also the tween's target, so the tween ends with it and
  // the reference is not used afterwards.
  const auto get = [=, &object] {
    const Vector whole = (object.*property.get)();
    Part part{0};
    for (int i = 0; i < N; ++i) part[i] = whole[firstAxis + i];
    return part;
  };
  const auto set = [=, &object](Part part) {
    // Reads the whole vector again at each step, so that the other axes keep what was written to
    // them meanwhile. `MoveX` and `MoveY` can thus run on one object at the same time.
    Vector whole = (object.*property.get)();
    for (int i = 0; i < N; ++i) whole[firstAxis + i] = part[i];
    (object.*property.set)(whole);
  };
  return Property(object, get, set, to, seconds);
}

template <class Vector>
Tween Axis(SceneObject& object, VectorProperty<Vector> property, int axis, float to,
           float seconds) {
  // A vector of one part makes `Axes` touch a single axis: for `MoveY`, N is 1 and `firstAxis` is
  // 1, so only `whole[1]` changes.
  return Axes(object, property, glm::vec<1, float>(to), seconds, axis);
}

}  // namespace

Tween Progress(Lifetime target, float seconds, std::function<void(float)> apply) {
  return Tween(
      Tweens::Current().Add(std::make_shared<ValueTimeline>(target, seconds, std::move(apply))));
}

Tween Delay(Lifetime owner, float seconds, std::function<void()> call) {
  // The plain timeline shows nothing and serves only for its end, which makes the call. The owner
  // guards both the wait and the callback.
  const Tween wait(Tweens::Current().Add(std::make_shared<Timeline>(owner, seconds)));
  return wait.OnComplete(owner, std::move(call));
}

TweenSequence Sequence(Lifetime owner) {
  return TweenSequence(Tweens::Current().Add(std::make_shared<SequenceTimeline>(owner)));
}

void Kill(Lifetime target) {
  for (const Tween& tween : Tweens::Current().Of(target)) tween.Kill();
}

void Complete(Lifetime target) {
  for (const Tween& tween : Tweens::Current().Of(target)) tween.Complete();
}

Tween Move(SceneObject& object, Vec3 to, float seconds) {
  return Axes(object, kPosition, to, seconds);
}

Tween Move(SceneObject& object, Vec2 to, float seconds) {
  return Axes(object, kPosition, to, seconds);
}

Tween MoveX(SceneObject& object, float to, float seconds) {
  return Axis(object, kPosition, kX, to, seconds);
}

Tween MoveY(SceneObject& object, float to, float seconds) {
  return Axis(object, kPosition, kY, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
  return Axes(object, kLocalPosition, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec2 to, float seconds) {
  return Axes(object, kLocalPosition, to, seconds);
}

Tween LocalMoveX(SceneObject& object, float to, float seconds) {
  return Axis(object, kLocalPosition, kX, to, seconds);
}

Tween LocalMoveY(SceneObject& object, float to, float seconds) {
  return Axis(object, kLocalPosition, kY, to, seconds);
}

Tween Scale(SceneObject& object, Vec2 to, float seconds) {
  return Axes(object, kScale, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
  // Each axis starts from its own value: from (1, 2) to 3, half the progress gives (2, 2.5).
  return Scale(object, Vec2(to), seconds);
}

Tween ScaleX(SceneObject& object, float to, float seconds) {
  return Axis(object, kScale, kX, to, seconds);
}

Tween ScaleY(SceneObject& object, float to, float seconds) {
  return Axis(object, kScale, kY, to, seconds);
}

Tween Rotate(SceneObject& object, float to, float seconds) {
  // The angle is mixed as a plain number and takes no shorter way round. From a reading of 350 to
  // a target of 10 it turns back by 340 degrees, not on by 20.
  return Property(
      object, [&object] { return object.localRotation(); },
      [&object](float degrees) { object.localRotation(degrees); }, to, seconds);
}

}  // namespace Animate
}  // namespace engine
