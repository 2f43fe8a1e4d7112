/*
 * Turns a moment into a countdown and clears both when it is over. A new deadline gives the entity
 * a timer with the seconds left, a return from the background works these out afresh, and the
 * timer's removal takes the deadline along. The templates hold the logic once; `EndTime` and
 * `StartTime` supply the query, the read and the removal.
 */
#include "app/time/deadlines.h"

#include "app/time/time_provider.h"

namespace tessera {
namespace {

// The two kinds of deadline differ only in their component.
struct EndTime {
  static Query query() { return Query::EndTime; }
  static DateTime Of(const Entity& entity) { return entity.endTime().ValueUtc; }
  static void Remove(Entity& entity) { entity.RemoveEndTime(); }
};

struct StartTime {
  static Query query() { return Query::StartTime; }
  static DateTime Of(const Entity& entity) { return entity.startTime().ValueUtc; }
  static void Remove(Entity& entity) { entity.RemoveStartTime(); }
};

// Zero or negative once the moment has passed. A deadline at 12:00:30, read at 12:00:10, gives 20.
template <class Deadline>
double SecondsLeft(const Entity& entity) {
  return (Deadline::Of(entity) - entity.context().timeProvider().Value->nowUtc()).totalSeconds();
}

// Means "not started yet" after a deadline is set and "run out" after a timer is removed; the
// trigger tells which.
template <class Deadline>
bool HasDeadlineButNoTimer(const Entity& entity) {
  return Deadline::query().Passes(entity) && !entity.hasTimer();
}

// A deadline that has already passed stays as it is, without a timer.
template <class Deadline>
class SetTimerLogic final : public ReactiveLogic {
 public:
  explicit SetTimerLogic(Context& context) : ReactiveLogic(context, Deadline::query()) {}

 private:
  bool Accept(const Entity& entity) override { return HasDeadlineButNoTimer<Deadline>(entity); }

  void Handle(std::span<Entity* const> entities) override {
    for (Entity* entity : entities) {
      if (const double left = SecondsLeft<Deadline>(*entity); left > 0) entity->SetTimer(left);
    }
  }
};

// Timers stand still in the background, but deadlines do not.
template <class Deadline>
class AppPauseRemovedLogic final : public ReactiveLogic {
 public:
  explicit AppPauseRemovedLogic(Context& context)
      : ReactiveLogic(context, Query::AppPaused.Removed()) {}

 private:
  bool Accept(const Entity&) override { return !_context.isAppPaused(); }

  void Handle(std::span<Entity* const>) override {
    for (Entity* entity : _running.GetEntities()) {
      // A timer that stopped at 50 becomes 10 after 40 seconds away; after 60 the deadline is over
      // and both components go.
      if (const double left = SecondsLeft<Deadline>(*entity); left > 0) {
        entity->timer().Value = left;
      } else {
        // With the deadline gone, `RemoveLogic` passes over this entity when the timer's removal
        // wakes it.
        Deadline::Remove(*entity);
        entity->RemoveTimer();
      }
    }
  }

  // Timers without a deadline are not selected, so they go on from where they stopped.
  const Selection& _running = _context.Select(Query::AllOf(Query::Timer, Deadline::query()));
};

template <class Deadline>
class RemoveLogic final : public ReactiveLogic {
 public:
  explicit RemoveLogic(Context& context) : ReactiveLogic(context, Query::Timer.Removed()) {}

 private:
  // An early removal of the timer ends the deadline too, unless a new timer is there by now.
  bool Accept(const Entity& entity) override { return HasDeadlineButNoTimer<Deadline>(entity); }

  void Handle(std::span<Entity* const> entities) override {
    for (Entity* entity : entities) Deadline::Remove(*entity);
  }
};

using SetTimerEndTimeLogic = SetTimerLogic<EndTime>;
using AppPauseRemovedEndTimeLogic = AppPauseRemovedLogic<EndTime>;
using RemoveEndTimeLogic = RemoveLogic<EndTime>;

using SetTimerStartTimeLogic = SetTimerLogic<StartTime>;
using AppPauseRemovedStartTimeLogic = AppPauseRemovedLogic<StartTime>;
using RemoveStartTimeLogic = RemoveLogic<StartTime>;

}  // namespace

EndTimeFeature::EndTimeFeature(Context& context) {
  Add<SetTimerEndTimeLogic>(context);
  Add<AppPauseRemovedEndTimeLogic>(context);
  Add<RemoveEndTimeLogic>(context);
}

StartTimeFeature::StartTimeFeature(Context& context) {
  Add<SetTimerStartTimeLogic>(context);
  Add<AppPauseRemovedStartTimeLogic>(context);
  Add<RemoveStartTimeLogic>(context);
}

}  // namespace tessera
