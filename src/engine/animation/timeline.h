// What lies behind a `Tween` handle. A timeline can be put at any point of its length, which is how
// it plays, loops, rewinds and completes. The `Tweens` service or an enclosing sequence owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

// By itself a timeline only waits; subclasses show something meanwhile.
class Timeline : public Tracked, public std::enable_shared_from_this<Timeline> {
 public:
  enum class Motion { Forwards, Backwards, Paused, Nested };

  struct Settings {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    std::vector<Lifetime> owners;
    std::function<void()> onComplete;
    std::function<void()> onRewind;
  };

  Timeline(Lifetime target, float duration);

  Settings& settings() { return _settings; }
  Motion motion() const { return _motion; }
  // A step of a sequence stays one.
  void motion(Motion motion);

  virtual bool isAlive() const;
  virtual bool Animates(Lifetime target) const { return target == _target; }
  // With the delay and all loops; infinite for an endless loop.
  double length() const;
  bool isAtEnd() const { return _position >= length(); }

  void Play(float seconds);
  // A negative position lies before the start. `notify` lets completions be called on the way.
  void Seek(double position, bool notify);
  void Complete();
  void Kill() { _isKilled = true; }

 protected:
  static constexpr double kBeforeStart = -1;

  // Shows `time` within one loop.
  virtual void Show(double /*time*/, bool /*notify*/) {}

  double duration() const { return _duration; }
  void duration(double seconds) { _duration = seconds; }
  std::int64_t loop() const { return _loop; }

 private:
  void ShowLoops(double time, bool notify);
  void StepToAdjacentLoop(bool forwards, bool notify);
  bool isLoopMirrored() const;
  void Finish(bool notify);

  Settings _settings;
  Lifetime _target;
  double _duration;
  double _position = kBeforeStart;
  std::int64_t _loop = 0;
  Motion _motion = Motion::Forwards;
  bool _hasShown = false;
  bool _isKilled = false;
};

class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(Lifetime target, float duration, std::function<void(float)> apply)
      : Timeline(target, duration), _apply(std::move(apply)) {}

 private:
  void Show(double time, bool notify) override;

  std::function<void(float)> _apply;
};

class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(Lifetime owner) : Timeline(owner, 0) {}

  void Append(Timeline& step);
  void Join(Timeline& step) { Insert(_lastAppendedAt, step); }
  void Insert(double start, Timeline& step);

  bool isAlive() const override;
  bool Animates(Lifetime target) const override;

 private:
  struct Step {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(double time, bool notify) override;

  // In order of their start.
  std::vector<Step> _steps;
  double _lastAppendedAt = 0;
  double _shownTime = kBeforeStart;
};

}  // namespace engine
