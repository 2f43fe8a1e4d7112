/*
 * Counts timers down by the frame time and removes them at zero, which is the signal that other
 * logic reacts to. A repeating timer has its first value stored as the cooldown, and its removal
 * leads to a new `Timer` from that cooldown. A second feature turns the time left into whole
 * seconds for entities that ask for them.
 */
#include "app/time/timers.h"

#include <cmath>

#include "engine/core/frame_clock.h"

namespace tessera {
namespace {

// A repeat count of 0 still qualifies, so that `ResetTimerLogic` gets to clean up after the last
// run.
bool Repeats(const Entity& timer) { return timer.isEndless() || timer.hasRepeatCount(); }

// The first value that a repeating timer is given becomes its period.
class SetCooldownLogic final : public ReactiveLogic {
 public:
  explicit SetCooldownLogic(Context& context) : ReactiveLogic(context, Query::Timer) {}

 private:
  bool Accept(const Entity& timer) override {
    // An existing cooldown stays, so a later timer of another length does not change the period.
    return timer.hasTimer() && !timer.hasCooldown() && Repeats(timer);
  }

  void Handle(std::span<Entity* const> timers) override {
    for (Entity* timer : timers) timer->SetCooldown(timer->timer().Value);
  }
};

class ResetTimerLogic final : public ReactiveLogic {
 public:
  explicit ResetTimerLogic(Context& context) : ReactiveLogic(context, Query::Timer.Removed()) {}

 private:
  bool Accept(const Entity& timer) override {
    return !timer.hasTimer() && timer.hasCooldown() && Repeats(timer);
  }

  void Handle(std::span<Entity* const> timers) override {
    for (Entity* timer : timers) {
      if (timer->isEndless()) {
        timer->SetTimer(timer->cooldown().Value);
      } else if (timer->repeatCount().Value > 0) {
        // With a count of 2, a timer of 5 runs three times: the first run, then two more as the
        // count goes to 1 and 0.
        timer->SetTimer(timer->cooldown().Value);
        timer->SetRepeatCount(timer->repeatCount().Value - 1);
      } else {
        timer->RemoveRepeatCount();
        timer->RemoveCooldown();
      }
    }
  }
};

// Writes the value in place, so that nobody is woken every frame.
class CountDownTimerLogic final : public RunLogic {
 public:
  using RunLogic::RunLogic;

  void Run() override {
    const float seconds = FrameClock::Current().deltaTime();
    for (Entity* timer : _timers.GetEntities()) {
      timer->timer().Value -= seconds;
      // Time past zero is not carried over; a repeating timer starts again with the full cooldown.
      if (timer->timer().Value <= 0) timer->RemoveTimer();
    }
  }

 private:
  const Selection& _timers = _context.Select(Query::Timer);
};

// Looks at every run, since the countdown's writes in place wake no reactive logic.
class UpdateRemainingSecondsLogic final : public RunLogic {
 public:
  using RunLogic::RunLogic;

  void Run() override {
    for (Entity* timer : _timers.GetEntities()) {
      // Rounds up: 2.3 is 3 and 0.2 is 1, so 0 does not show while time is left.
      const auto seconds = static_cast<std::int64_t>(std::ceil(timer->timer().Value));
      if (!timer->hasRemainingSeconds() || timer->remainingSeconds().Value != seconds) {
        timer->SetRemainingSeconds(seconds);
      }
    }
  }

 private:
  const Selection& _timers =
      _context.Select(Query::AllOf(Query::Timer, Query::RemainingSecondsEnabled));
};

class RemoveRemainingSecondsLogic final : public ReactiveLogic {
 public:
  explicit RemoveRemainingSecondsLogic(Context& context)
      : ReactiveLogic(context, Query::Timer.Removed()) {}

 private:
  bool Accept(const Entity& timer) override {
    // A timer that has been armed again by now keeps its seconds.
    return !timer.hasTimer() && timer.hasRemainingSeconds();
  }

  void Handle(std::span<Entity* const> timers) override {
    for (Entity* timer : timers) timer->RemoveRemainingSeconds();
  }
};

}  // namespace

TimerFeature::TimerFeature(Context& context) {
  Add<SetCooldownLogic>(context);
  Add<ResetTimerLogic>(context);
  Add<CountDownTimerLogic>(context);
}

RemainingSecondsFeature::RemainingSecondsFeature(Context& context) {
  Add<UpdateRemainingSecondsLogic>(context);
  Add<RemoveRemainingSecondsLogic>(context);
}

}  // namespace tessera
