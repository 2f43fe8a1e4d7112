/*
 * Passes calls on a tween handle to the timeline behind it and, once a frame, moves all listed
 * timelines on. Each call resolves the handle afresh through timeline(), so a handle can outlive
 * its animation. The handle's methods only change settings, motion or state; time passes in
 * Tweens::Update, which plays the list and then drops what has ended or been taken into a
 * sequence.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/animate.h"
#include "engine/animation/timeline.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"

namespace engine {

using Motion = Timeline::Motion;

// A killed timeline can stay listed until the next Update, so a handle that still resolves is also
// checked for isAlive().
Timeline* Tween::timeline() const {
  Timeline* timeline = _timeline.get();
  return timeline && timeline->isAlive() ? timeline : nullptr;
}

Tween Tween::Ease(engine::Ease ease) const {
  if (Timeline* self = timeline()) self->settings().ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // Written so that NaN, like a negative delay, becomes 0.
  if (Timeline* self = timeline()) self->settings().delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (Timeline* self = timeline()) {
    self->settings().loops = count;
    self->settings().loopType = type;
  }
  return *this;
}

Tween Tween::Unscaled() const {
  if (Timeline* self = timeline()) self->settings().unscaled = true;
  return *this;
}

Tween Tween::AutoKill(bool autoKill) const {
  if (Timeline* self = timeline()) self->settings().autoKill = autoKill;
  return *this;
}

Tween Tween::BoundTo(Lifetime owner) const {
  if (Timeline* self = timeline()) self->settings().owners.push_back(owner);
  return *this;
}

Tween Tween::OnComplete(Lifetime owner, std::function<void()> call) const {
  // A second call replaces the callback, but BoundTo adds to the owners, so the earlier owner
  // still binds the tween.
  if (Timeline* self = timeline()) self->settings().onComplete = std::move(call);
  return BoundTo(owner);
}

Tween Tween::OnRewind(Lifetime owner, std::function<void()> call) const {
  if (Timeline* self = timeline()) self->settings().onRewind = std::move(call);
  return BoundTo(owner);
}

Tween Tween::Pause() const {
  if (Timeline* self = timeline()) self->motion(Motion::Paused);
  return *this;
}

void Tween::PlayForwards() const {
  if (Timeline* self = timeline()) self->motion(Motion::Forwards);
}

void Tween::PlayBackwards() const {
  if (Timeline* self = timeline()) self->motion(Motion::Backwards);
}

void Tween::Kill() const {
  if (Timeline* self = timeline()) self->Kill();
}

void Tween::Complete() const {
  if (Timeline* self = timeline()) self->Complete();
}

bool Tween::isActive() const { return timeline() != nullptr; }

bool Tween::isPlaying() const { return isActive() && timeline()->motion() != Motion::Paused; }

template <class Place>
TweenSequence TweenSequence::With(Tween step, Place place) const {
  if (!isActive()) {
    // The step is already listed in its own right and would play alone, so it is killed along with
    // the plan it was meant for.
    step.Kill();
  } else if (step.isActive()) {
    // The cast is unchecked: a TweenSequence must be made only from the handle of a
    // SequenceTimeline.
    place(static_cast<SequenceTimeline&>(*timeline()), *step.timeline());
  }
  return *this;
}

TweenSequence TweenSequence::Append(Tween step) const {
  return With(step, [](SequenceTimeline& self, Timeline& added) { self.Append(added); });
}

TweenSequence TweenSequence::Join(Tween step) const {
  return With(step, [](SequenceTimeline& self, Timeline& added) { self.Join(added); });
}

TweenSequence TweenSequence::Insert(float atSeconds, Tween step) const {
  return With(step, [=](SequenceTimeline& self, Timeline& added) {
    self.Insert(std::max(atSeconds, 0.f), added);
  });
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  return Append(Animate::Delay({}, seconds, nullptr));
}

TweenSequence TweenSequence::AppendCallback(Lifetime owner, std::function<void()> call) const {
  return Append(Animate::Delay(owner, 0, std::move(call)));
}

void Tweens::Update() {
  const FrameClock& clock = FrameClock::Current();
  // Callbacks may call Add and reallocate the list, hence an index and a count taken beforehand.
  // The reference stays good because the list holds pointers.
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    const float seconds =
        timeline.settings().unscaled ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (!Guarded("a tween", [&] { timeline.Play(seconds); })) timeline.Kill();
  }

  // Freeing a callback can run destructors that start tweens, so the list is settled first.
  const auto all = std::exchange(_timelines, {});
  // Copying leaves `all` holding every timeline until the function returns, when the new list is
  // complete. Nested steps can go because their sequence shares ownership of them.
  std::ranges::copy_if(all, std::back_inserter(_timelines), [](const auto& timeline) {
    return timeline->isAlive() && timeline->motion() != Motion::Nested;
  });
}

Handle<Timeline> Tweens::Add(std::shared_ptr<Timeline> timeline) {
  return _timelines.emplace_back(std::move(timeline)).get();
}

std::vector<Tween> Tweens::Of(Lifetime target) const {
  std::vector<Tween> found;
  // Timelines without a target would compare equal to an empty lifetime.
  if (target == Lifetime{}) return found;
  for (const auto& timeline : _timelines) {
    if (timeline->motion() != Motion::Nested && timeline->Animates(target)) {
      found.emplace_back(timeline.get());
    }
  }
  return found;
}

}  // namespace engine
