// Handles to running animations; animate.h starts them. The `Tweens` service owns the animations.
// Every call on a handle that is empty, or whose animation has ended, does nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace engine {

class Timeline;

enum class LoopType {
  Restart,
  Yoyo,
  // Each loop carries on from where the last ended. A sequence restarts instead.
  Incremental,
};

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Handle<Timeline> timeline) : _timeline(timeline) {}

  // Set these before the tween first runs or joins a sequence.
  Tween Ease(engine::Ease ease) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween Unscaled() const;
  // With auto-kill off a tween pauses at its end, and can be played again in either direction.
  Tween AutoKill(bool autoKill) const;

  // The tween ends silently once `owner` is gone. Giving a callback binds it likewise.
  Tween BoundTo(Lifetime owner) const;
  Tween OnComplete(Lifetime owner, std::function<void()> call) const;
  // Called on reaching the start while playing backwards.
  Tween OnRewind(Lifetime owner, std::function<void()> call) const;

  Tween Pause() const;
  void PlayForwards() const;
  void PlayBackwards() const;

  // Stops where it is, without its completion.
  void Kill() const;
  // Jumps to the end and completes at once. An endless loop has no end and is killed.
  void Complete() const;

  bool isActive() const;
  bool isPlaying() const;

 protected:
  // Null once the animation has ended.
  Timeline* timeline() const;

 private:
  friend class TweenSequence;

  Handle<Timeline> _timeline;
};

// Tweens laid out in time and played as one. It ends silently when a step that has yet to finish is
// killed or loses its target.
class TweenSequence : public Tween {
 public:
  using Tween::Tween;

  // After everything so far.
  TweenSequence Append(Tween step) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(Lifetime owner, std::function<void()> call) const;
  // Together with the step appended last.
  TweenSequence Join(Tween step) const;
  TweenSequence Insert(float atSeconds, Tween step) const;

 private:
  template <class Place>
  TweenSequence With(Tween step, Place place) const;
};

class Tweens : public Service<Tweens> {
 public:
  // Advances every tween by the frame's time, oldest first. What a callback starts waits for the
  // next frame.
  void Update();

  Handle<Timeline> Add(std::shared_ptr<Timeline> timeline);

  // The tweens started on `target`, and the sequences with such a step still to finish.
  std::vector<Tween> Of(Lifetime target) const;

 private:
  std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace engine
