/*
 * Moves timelines to new positions and turns each position into what is shown. `Play` chooses the
 * position for a timeline of its own, and a sequence chooses it for its steps. `Seek` takes it,
 * `ShowLoops` passes through the loops up to it, and `Show` applies an eased value or seeks the
 * steps. Callbacks run in the midst of this and may kill or move the timeline, so its position and
 * life are checked again after them.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// Frame times add up with rounding errors, which must not cost a tween another frame.
constexpr double kTolerance = 1e-6;

// Takes a copy, since the callback may replace itself.
void Notify(std::function<void()> callback) {
  if (callback) Guarded("a tween's callback", callback);
}

}  // namespace

Timeline::Timeline(Lifetime target, float duration)
    : _target(target), _duration(duration > 0 ? duration : 0) {}

void Timeline::motion(Motion motion) {
  // Nested is final: a step is driven by its sequence alone.
  if (_motion != Motion::Nested) _motion = motion;
}

bool Timeline::isAlive() const {
  return !_isKilled && _target.isAlive() &&
         std::ranges::all_of(_settings.owners, &Lifetime::isAlive);
}

double Timeline::length() const {
  // Without a duration there is nothing to repeat, so even endless loops end with the delay.
  if (_duration == 0) return _settings.delay;
  if (_settings.loops < 0) return std::numeric_limits<double>::infinity();
  // The delay counts once: 0.5 with three loops of 2 makes 6.5.
  return _settings.delay + _duration * std::max(_settings.loops, 1);
}

void Timeline::Play(float seconds) {
  const double from = std::max(_position, 0.0);
  if (_motion == Motion::Forwards) {
    if (isAtEnd()) _motion = Motion::Paused;
    Seek(from + seconds, true);
  } else if (_motion == Motion::Backwards) {
    const bool rewound = from - seconds <= kTolerance;
    Seek(rewound ? kBeforeStart : from - seconds, false);
    if (!rewound || !isAlive()) return;
    // Paused before the callback, so that the callback can set it playing again.
    _motion = Motion::Paused;
    Notify(_settings.onRewind);
  }
}

void Timeline::Seek(double position, bool notify) {
  if (position >= length() - kTolerance) position = length();
  // All places before the start become one, so a step that is still to come returns below without
  // being shown.
  if (position < 0) position = kBeforeStart;
  if (position == _position || !isAlive()) return;

  _position = position;
  // Nothing is shown until the delay is first over, which keeps a tween from reading its start
  // value early. Later, going back into the delay does show the beginning.
  _hasShown = _hasShown || position >= _settings.delay;
  if (_hasShown) ShowLoops(position - _settings.delay, notify);
  if (_position == position && isAtEnd() && isAlive()) Finish(notify);
}

// Passes through every loop on the way, so that a long frame skips no step of a sequence.
void Timeline::ShowLoops(double time, bool notify) {
  std::int64_t loop = 0;
  if (_duration > 0 && time > 0) {
    // At the very end the division would give one loop too many: 6 / 2 is 3, but the last of three
    // loops is 2.
    loop = isAtEnd() ? std::max(_settings.loops, 1) - 1 : std::int64_t(time / _duration);
  }

  // A callback may kill this timeline or move it elsewhere.
  const double position = _position;
  while (_loop != loop) {
    StepToAdjacentLoop(_loop < loop, notify);
    if (_position != position || !isAlive()) return;
  }

  const double inLoop = isAtEnd() ? _duration : time - static_cast<double>(loop) * _duration;
  if (time < 0) return Show(kBeforeStart, notify);
  // In a mirrored loop of 2, 0.5 shows 1.5. Rounding must not fall below 0, which would mean
  // before the start.
  Show(std::max(isLoopMirrored() ? _duration - inLoop : inLoop, 0.0), notify);
}

void Timeline::StepToAdjacentLoop(bool forwards, bool notify) {
  // Completes the current loop at the edge it leaves by. A mirrored loop runs the other way, so
  // forwards it leaves at its beginning.
  Show(forwards != isLoopMirrored() ? _duration : kBeforeStart, notify);
  _loop += forwards ? 1 : -1;
  if (_settings.loopType != LoopType::Yoyo && isAlive()) {
    // Other loops jump to the opposite edge, silently, while a yoyo goes on from where it is.
    Show(forwards ? kBeforeStart : _duration, false);
  }
}

bool Timeline::isLoopMirrored() const {
  return _settings.loopType == LoopType::Yoyo && _loop % 2 == 1;
}

void Timeline::Finish(bool notify) {
  motion(Motion::Paused);
  // A nested step is kept, because its sequence may go back over it.
  if (_motion != Motion::Nested && _settings.autoKill) Kill();
  if (notify) Notify(_settings.onComplete);
}

// An endless timeline has no end to go to.
void Timeline::Complete() { std::isinf(length()) ? Kill() : Seek(length(), true); }

void ValueTimeline::Show(double time, bool) {
  // Without a duration the share jumps from 0 to 1 at time 0.
  const double share = duration() > 0 ? time / duration() : time >= 0;
  // Halfway through the third incremental loop, a linear ease gives 2.5.
  const auto lapsDone = settings().loopType == LoopType::Incremental ? loop() : 0;
  _apply(static_cast<float>(lapsDone) + Eased(settings().ease, static_cast<float>(share)));
}

void SequenceTimeline::Append(Timeline& step) {
  _lastAppendedAt = duration();
  Join(step);
}

void SequenceTimeline::Insert(double start, Timeline& step) {
  step.motion(Motion::Nested);
  // Steps with the same start keep the order in which they were inserted.
  _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start),
                {start, step.shared_from_this()});
  // The step's length is read now, so its delay and loops must be set before.
  duration(std::max(duration(), start + step.length()));
}

bool SequenceTimeline::isAlive() const {
  // A finished step may lose its target, but an unfinished one that dies ends the whole sequence.
  return Timeline::isAlive() && std::ranges::all_of(_steps, [](const Step& step) {
           return step.timeline->isAtEnd() || step.timeline->isAlive();
         });
}

bool SequenceTimeline::Animates(Lifetime target) const {
  return Timeline::Animates(target) || std::ranges::any_of(_steps, [target](const Step& step) {
           return !step.timeline->isAtEnd() && step.timeline->Animates(target);
         });
}

// Going back undoes the steps in reverse, so that the earliest has the last word.
void SequenceTimeline::Show(double time, bool notify) {
  const bool forwards = time >= _shownTime;
  _shownTime = time;
  // Stops when a callback has moved the sequence, since that call has already shown the steps for
  // the newer time.
  for (std::size_t i = 0; i < _steps.size() && _shownTime == time && isAlive(); ++i) {
    // A copy, since a callback may insert steps and so move the elements.
    const Step step = _steps[forwards ? i : _steps.size() - 1 - i];
    step.timeline->Seek(time - step.start, notify && forwards);
  }
}

}  // namespace engine
