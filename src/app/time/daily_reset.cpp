/*
 * Turns the passing of midnight into a `NewDay` flag. When the timer of the daily feature entity
 * is removed, the server time entity gets `Reset`; the `ServerTime` that follows wakes the logic
 * that compares today with the saved date. It also sets the next end time, which starts the round
 * again.
 */
#include "app/time/daily_reset.h"

#include "app/features/features.h"
#include "app/savedata/savedata.h"
#include "app/time/server_time.h"
#include "app/time/time_provider.h"
#include "app/util/debug.h"

namespace tessera {
namespace {

// At midnight the server is asked again, and its answer finds the new date.
class RequestServerTimeDailyLogic final : public ReactiveLogic {
 public:
  explicit RequestServerTimeDailyLogic(Context& context)
      : ReactiveLogic(context, Query::Timer.Removed()) {}

 private:
  // Timers of other features end here too and must not cause a request.
  bool Accept(const Entity& entity) override {
    return FeatureExtensions::IsFeature(entity, Features::ResetDaily);
  }

  void Handle(std::span<Entity* const>) override {
    Debug::BrightLog("[RequestServerTimeDailyLogic] Handle");
    Entity* serverTime = FeatureExtensions::GetFeatureEntity(_context, Features::ServerTime);
    if (serverTime) serverTime->isReset(true);
  }
};

class ResetDailyFeatureInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    FeatureExtensions::CreateFeatureEntity(_context, Features::ResetDaily).isAvailable(true);
  }
};

class ResetDailyLogic final : public ReactiveLogic {
 public:
  explicit ResetDailyLogic(Context& context)
      : ReactiveLogic(context, {Query::ResetDaily, Query::ServerTime}) {}

 private:
  void Handle(std::span<Entity* const>) override {
    // The time may be known before the game has made its entities; the new day waits for them.
    const std::vector<Entity*> waiting = _context.Select(Query::ResetDaily).GetEntities();
    // Either trigger may come first: the handler leaves when one half is missing and runs again
    // when that arrives.
    if (waiting.empty() || !ServerTimeExtensions::IsServerTimeSynced(_context)) return;

    // Comes before the date check, so that a restart on a day already counted still gets its
    // deadline.
    for (Entity* entity : waiting) entity->SetEndTime(DateTimeExtensions::GeNextDayStart(_context));

    const DateTime today = _context.timeProvider().Value->nowUtc().date();
    DateTime& lastResetDate = _context.savedata().Value->data.resetDaily.lastResetDate;
    // With the 10th saved, the 10th or a clock back on the 9th gives nothing; the 13th gives one
    // new day, not three.
    if (lastResetDate.date() >= today) return;
    lastResetDate = today;
    Debug::BrightLog("[ResetDailyLogic] New day");
    for (Entity* entity : waiting) entity->isNewDay(true);
  }
};

class ResetDailyTimerLogic final : public ReactiveLogic {
 public:
  // Renews the end time of the feature entity itself, the one whose timer
  // `RequestServerTimeDailyLogic` listens to.
  explicit ResetDailyTimerLogic(Context& context) : ReactiveLogic(context, Query::ServerTime) {}

 private:
  void Handle(std::span<Entity* const>) override {
    Entity* feature = FeatureExtensions::GetFeatureEntity(_context, Features::ResetDaily);
    if (feature) feature->SetEndTime(DateTimeExtensions::GeNextDayStart(_context));
  }
};

}  // namespace

ResetDailyFeature::ResetDailyFeature(Context& context) {
  Add<RequestServerTimeDailyLogic>(context);
  Add<ResetDailyFeatureInitializeLogic>(context);
  Add<ResetDailyLogic>(context);
  Add<ResetDailyTimerLogic>(context);
}

}  // namespace tessera
