/*
 * Fetches the time over HTTP and hands it to the rest of the game. `Reset` on the feature entity
 * starts it: the old `ServerTime` is dropped, the service sends a request and repeats it on
 * failure, and the answer corrects the time provider before `ServerTime` is set again. Other logic
 * waits for that component, so it has to appear after a failure as well.
 */
#include "app/time/server_time.h"

#include "app/config/app_config.h"
#include "app/features/features.h"
#include "app/time/time_provider.h"
#include "app/util/debug.h"
#include "engine/core/wall_clock.h"
#include "engine/io/web_client.h"

namespace tessera {
namespace {

Entity* FindFeature(const Context& context) {
  return FeatureExtensions::GetFeatureEntity(context, Features::ServerTime);
}

class HttpServerTimeService final : public IServerTimeService {
 public:
  explicit HttpServerTimeService(IServerTimeConfig config) : _config(std::move(config)) {}

  void GetServerTimeUtcAsync(Lifetime owner, Answer answer) override {
    Attempt(owner, {.url = _config.Url, .timeoutSeconds = kNoTimeout}, _config.RetryCount, answer);
  }

 private:
  static constexpr float kNoTimeout = 0;

  // Optional, so that a missing field is told apart from a timestamp of 0.
  struct Reply {
    std::optional<std::int64_t> timestamp;

    void Fields(FieldList& field) { field("timestamp", timestamp); }
  };

  static std::int64_t ParseTimestamp(std::string_view json) {
    const auto reply = FromJsonText<Reply>(json);
    if (!reply.timestamp) throw std::runtime_error("timestamp field not found in response");
    return *reply.timestamp;
  }

  // Throws unless the response holds a time in the years 1 to 9999.
  static DateTime TimeIn(const WebResponse& response) {
    if (!response.succeeded()) throw std::runtime_error(response.error);
    // 86400000 is one day after the epoch. A double holds whole milliseconds exactly far beyond
    // the year 9999, which is at about 2.5e14.
    const auto milliseconds = static_cast<double>(ParseTimestamp(response.text));
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(milliseconds);
  }

  // `attemptsLeft` includes this request: 3 sends at most three, while 1 or less still sends one.
  // Only the error of the last attempt is reported.
  static void Attempt(Lifetime owner, const WebRequest& request, int attemptsLeft,
                      const Answer& answer) {
    // Captures copies, because the response may come after this call has returned.
    WebClient::Current().Send(owner, request, [=](const WebResponse& response) {
      DateTime time;
      try {
        time = TimeIn(response);
      } catch (const std::exception& error) {
        if (attemptsLeft > 1) return Attempt(owner, request, attemptsLeft - 1, answer);
        return answer.onFailure(error.what());
      }
      // Stands outside the `try`, so that an exception from the receiver does not count as a
      // failed request and send another.
      answer.onTime(time);
    });
  }

  IServerTimeConfig _config;
};

class ServerTimeFeatureInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Entity& feature = FeatureExtensions::CreateFeatureEntity(_context, Features::ServerTime);
    // Causes the first request of the run.
    feature.isReset(true);
    feature.isAvailable(true);
  }
};

class ServerTimeServiceInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    _context.SetServerTimeService(
        std::make_shared<HttpServerTimeService>(OrEmpty(_context.serverTimeConfig().Value)));
  }
};

class ResetServerTimeOnAppPauseLogic final : public ReactiveLogic {
 public:
  explicit ResetServerTimeOnAppPauseLogic(Context& context)
      : ReactiveLogic(context, Query::AppPaused.SetOrRemoved()) {}

 private:
  void Handle(std::span<Entity* const>) override {
    Entity* feature = FindFeature(_context);
    if (!feature || feature->isReset()) return;
    Debug::BrightLog("[ServerTime] Reset on app paused");
    feature->isReset(true);
  }
};

// Requests may overlap; the last to finish decides.
class ServerTimeOnResetLogic final : public ReactiveLogic {
 public:
  explicit ServerTimeOnResetLogic(Context& context) : ReactiveLogic(context, Query::Reset) {}

 private:
  // `Handle` uses the service without a check of its own.
  bool Accept(const Entity&) override { return _context.hasServerTimeService(); }

  void Handle(std::span<Entity* const>) override {
    _feature = FindFeature(_context);
    // Until an answer comes `IsServerTimeSynced` is false, and setting the component anew wakes
    // those who wait for it.
    if (_feature->hasServerTime()) _feature->RemoveServerTime();
    _context.serverTimeService().Value->GetServerTimeUtcAsync(
        *this, {.onTime = [this](DateTime time) { Sync(time); },
                .onFailure = [this](const std::string& message) { FallBack(message); }});
  }

  void Sync(DateTime serverTime) {
    // The clock goes first: logic that wakes on `ServerTime`, such as the daily reset, reads the
    // date from it.
    if (_context.hasTimeProvider()) _context.timeProvider().Value->Sync(serverTime);
    _feature->SetServerTime(serverTime);
    Debug::BrightLog("[ServerTime] Server time: {0}", serverTime.ToSortableText());
  }

  // The trusted clock carries on with the offset that it learned last.
  void FallBack(const std::string& message) {
    Debug::Error("[ServerTime] Failed to get server time: {}", message);
    // This is the plain device time. It marks the request as finished; the corrected time still
    // comes from the provider.
    _feature->SetServerTime(WallClock::Current().utcNow());
  }

  engine::Handle<Entity> _feature;
};

}  // namespace

ServerTimeFeature::ServerTimeFeature(Context& context) {
  Add<ServerTimeFeatureInitializeLogic>(context);
  Add<ServerTimeServiceInitializeLogic>(context);
  Add<ResetServerTimeOnAppPauseLogic>(context);
  Add<ServerTimeOnResetLogic>(context);
}

// Tells whether the component is there, so a failed request counts too. A missing feature entity
// is logged and gives false.
bool ServerTimeExtensions::IsServerTimeSynced(const Context& context) {
  const Entity* feature = FindFeature(context);
  if (!feature) Debug::Error("[ServerTime] feature is null");
  return feature && feature->hasServerTime();
}

}  // namespace tessera
