// Starts tweens:
//
//   Animate::Scale(*window, 1, 0.15f).Ease(Ease::OutBack).OnComplete(*this, [this] { Opened(); });
//
//   _shake = Animate::Sequence(*this)
//                .Append(Animate::LocalMoveX(*card, 0.3f, 0.05f))
//                .Append(Animate::LocalMoveX(*card, 0, 0.05f));
//
// A tween first acts in the next tween update, also with a duration of 0, and starts from the value
// it finds once its delay is over. It ends silently when its target is gone.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/animation/tween.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;

// Gives exactly `to` at 1, and goes beyond both ends for the eases that overshoot.
template <class T>
T Interpolate(T from, T to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}
Color Interpolate(Color from, Color to, float progress);

namespace Animate {

// Calls `apply` with the eased progress, from 0 to 1.
Tween Progress(Lifetime target, float seconds, std::function<void(float)> apply);

template <class T, class Set>
Tween Value(Lifetime target, T from, std::type_identity_t<T> to, float seconds, Set set) {
  return Progress(target, seconds, [=](float progress) { set(Interpolate(from, to, progress)); });
}

template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Property(Lifetime target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return Progress(target, seconds, [=, from = std::optional<T>()](float progress) mutable {
    if (!from) from = get();
    set(Interpolate(*from, to, progress));
  });
}

Tween Delay(Lifetime owner, float seconds, std::function<void()> call);
TweenSequence Sequence(Lifetime owner);

// Every tween, sequence and delayed call of `target`. An object and each of its scripts are
// different targets.
void Kill(Lifetime target);
void Complete(Lifetime target);

// The forms that take a `Vec2` leave the depth alone.
Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween Move(SceneObject& object, Vec2 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec2 to, float seconds);
Tween LocalMoveX(SceneObject& object, float to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);

Tween Scale(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween ScaleX(SceneObject& object, float to, float seconds);
Tween ScaleY(SceneObject& object, float to, float seconds);

// To a local angle in degrees, which may lie several turns away.
Tween Rotate(SceneObject& object, float to, float seconds);

// For anything with `alpha()`, or else with `color()`.
template <class Target>
Tween Fade(Target& target, float to, float seconds) {
  if constexpr (requires { target.alpha(to); }) {
    return Property(
        target, [&target] { return target.alpha(); },
        [&target](float alpha) { target.alpha(alpha); }, to, seconds);
  } else {
    return Property(
        target, [&target] { return target.color().a; },
        [&target](float alpha) { target.color(target.color().WithAlpha(alpha)); }, to, seconds);
  }
}

template <class Target>
Tween Tint(Target& target, Color to, float seconds) {
  return Property(
      target, [&target] { return target.color(); }, [&target](Color color) { target.color(color); },
      to, seconds);
}

template <class Target>
Tween AnchoredMove(Target& target, Vec2 to, float seconds) {
  return Property(
      target, [&target] { return target.anchoredPosition(); },
      [&target](Vec2 position) { target.anchoredPosition(position); }, to, seconds);
}

template <class Target>
Tween AnchoredMoveX(Target& target, float to, float seconds) {
  return Property(
      target, [&target] { return target.anchoredPosition().x; },
      [&target](float x) { target.anchoredPosition(Vec2(x, target.anchoredPosition().y)); }, to,
      seconds);
}

template <class Target>
Tween AnchoredMoveY(Target& target, float to, float seconds) {
  return Property(
      target, [&target] { return target.anchoredPosition().y; },
      [&target](float y) { target.anchoredPosition(Vec2(target.anchoredPosition().x, y)); }, to,
      seconds);
}

}  // namespace Animate
}  // namespace engine
