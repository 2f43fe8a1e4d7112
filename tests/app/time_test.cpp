/*
 * Time is followed from a server's answer to the deadlines that depend on it. An answer becomes an
 * offset to the device's clock, which is stored and used by the time provider. End and start times
 * turn into timers, and the daily reset uses the same path for midnight. The server tests launch
 * the whole game against a local server with prepared replies, while the deadline tests run just
 * the time features in a shell and move the wall clock by hand.
 */
#include "app/config/app_config.h"
#include "app/shell_fixture.h"
#include "app/time/daily_reset.h"
#include "app/time/deadlines.h"
#include "app/time/server_time.h"
#include "app/time/time_provider.h"
#include "app/time/timers.h"
#include "support/engine/loopback_server.h"

namespace tessera {
namespace {

using namespace testing;
using ServerTimeExtensions::IsServerTimeSynced;

// The format writes whole milliseconds since 1970, without a fraction or an exponent.
std::string TimeReply(DateTime time) {
  const double milliseconds = (time - DateTime::UnixEpoch()).totalMilliseconds();
  return LoopbackServer::Reply(fmt::format(R"({{"timestamp":{:.0f}}})", milliseconds));
}

class ServerTimeTest : public GameFixture {
 protected:
  // The configuration has to be in place before the launch, and the server must already run
  // because its address goes into it.
  void LaunchWith(const LoopbackServer& server, int attempts) {
    Configure("ServerTimeConfig",
              fmt::format(R"({{"Url": "{}", "RetryCount": {}}})", server.url(), attempts));
    Launch();
  }

  // Synced means that the question is settled, not that the server answered: it also becomes true
  // once all attempts have failed.
  bool Syncs() {
    return RunUntil([&] { return IsServerTimeSynced(context()); });
  }

  DateTime trustedNow() { return context().timeProvider().Value->nowUtc(); }
};

TEST_F(ServerTimeTest, ARightAnswerSetsTheClockAlsoForLaterRunsWithoutOne) {
  const DateTime serverTime = DateTime::Utc(2030, 6, 1, 8);
  // The first error costs one attempt and the second reply succeeds, which makes two requests of
  // the three allowed. The last error is for the relaunch, which then has to rely on the stored
  // offset.
  const LoopbackServer server(
      {LoopbackServer::Reply("", 503), TimeReply(serverTime), LoopbackServer::Reply("", 503)});
  LaunchWith(server, 3);
  ASSERT_TRUE(Syncs());
  EXPECT_THAT(server.requests(), SizeIs(2));
  EXPECT_NEAR((trustedNow() - serverTime).totalSeconds(), 0, 1);

  const TimeSpan offset = trustedNow() - wallClock.utcNow();
  EXPECT_EQ(preferences.Find("time_offset_ticks"), std::to_string(offset.ticks()));
  Relaunch();
  ASSERT_TRUE(Syncs());
  EXPECT_EQ(trustedNow() - wallClock.utcNow(), offset);
}

TEST_F(ServerTimeTest, WrongAnswersUseUpTheAttemptsAndLeaveTheDevicesTime) {
  std::deque<std::string> replies;
  // In turn: no JSON, no object, a time past the year 9999, a time far before the year 1, and an
  // object without the field. Each uses up one of the five attempts.
  for (const char* body : {"<html>", "[1]", R"({"timestamp":253402300800000})",
                           R"({"timestamp":-9223372036854775807})", R"({"time":1})"}) {
    replies.push_back(LoopbackServer::Reply(body));
  }
  const LoopbackServer server(replies);
  LaunchWith(server, 5);
  ASSERT_TRUE(Syncs());
  EXPECT_THAT(server.requests(), SizeIs(5));
  EXPECT_TRUE(log.Contains("Failed to get server time: timestamp field not found in response"));
  EXPECT_EQ(trustedNow(), wallClock.utcNow());
}

TEST_F(ServerTimeTest, ASilentServerDoesNotHoldUpTheStartAndIsAskedAgainOnResume) {
  // The first request is never answered. Even with a retry count of 0 one request goes out, and
  // the resume sends the second, which gets the time.
  const LoopbackServer server({LoopbackServer::Silence(), TimeReply(wallClock.utcNow())});
  LaunchWith(server, 0);
  ASSERT_TRUE(RunUntil([&] { return !server.requests().empty(); }));
  EXPECT_FALSE(IsServerTimeSynced(context()));
  SetPaused(true);
  SetPaused(false);
  EXPECT_TRUE(Syncs());
}

TEST(TimeProviderTest, AStoredOffsetThatIsNoneOrLeavesTheCalendarCountsAsZero) {
  PreferenceStore preferences;
  const WallClock clock(DateTime::Utc(2025, 1, 1));
  // A tick is 100 ns, so -20000000 ticks are -2 s. "1.5" is no whole number. The other two would
  // move 2025 past the year 9999 and, by some 2200 years, to before the year 1.
  const std::pair<const char*, double> cases[] = {
      {"-20000000", -2}, {"1.5", 0}, {"9223372036854775807", 0}, {"-700000000000000000", 0}};
  for (const auto& [stored, seconds] : cases) {
    preferences.SetString("time_offset_ticks", stored);
    EXPECT_EQ((TimeProvider().nowUtc() - clock.utcNow()).totalSeconds(), seconds) << stored;
  }
}

TEST(DurationTextTest, ShowsThePartsThatMatter) {
  // 90000 s are 86400 + 3600 and show a day and an hour even if one part is asked for. For 3600 s
  // the zero minutes are dropped with two parts but written with three.
  const std::tuple<std::int64_t, int, const char*> cases[] = {
      {90000, 1, "1d 1h"},   {3600, 2, "1h"}, {3660, 2, "1h 1m"},
      {3600, 3, "1h 0m 0s"}, {3661, 1, "1h"}, {120, 2, "2m"},
      {125, 5, "2m 5s"},     {0, 2, "0s"},    {-65, 2, "-5s"}};
  for (const auto& [seconds, parts, text] : cases) {
    EXPECT_EQ(DateTimeExtensions::ToFormatedTime(seconds, parts), text);
  }
}

// Without a time server, so that the trusted clock is the device's.
class DeadlineTest : public ShellFixture {
 protected:
  DeadlineTest() {
    context().SetSavedata(std::make_shared<Savedata>());
    context().SetServerTimeConfig(nullptr);
    logics->Add<TimeFeature>(context())
        .Add<ResetDailyFeature>(context())
        .Add<ServerTimeFeature>(context())
        .Add<EndTimeFeature>(context())
        .Add<StartTimeFeature>(context())
        .Add<TimerFeature>(context())
        .Initialize();
  }

  DateTime In(double minutes) const { return wallClock.utcNow() + TimeSpan::FromMinutes(minutes); }

  // The clock jumps while the app is paused, so no running frame sees the time pass. The steps
  // around it let the logics notice the pause and the resume.
  void StayInBackground(double minutes) {
    context().isAppPaused(true);
    Step();
    wallClock.Set(In(minutes));
    context().isAppPaused(false);
    Step();
  }

  // Clears the flag after reading it, so the next call reports only a day that came since. The 0.2
  // s it runs count in the timing of the tests.
  bool TakeNewDay() {
    RunFor(0.2);
    const bool isNewDay = entity.isNewDay();
    entity.isNewDay(false);
    return isNewDay;
  }

  Entity& entity = context().CreateEntity("Entity");
};

TEST_F(DeadlineTest, ItGoesWithItsTimerAndGetsNoneIfItHasPassed) {
  // 1/60 of a minute is 1 s: 0.1 s are left after 0.9 s, and after 1.1 s both components are gone.
  entity.SetEndTime(In(1.0 / 60));
  RunFor(0.9);
  EXPECT_NEAR(entity.timer().Value, 0.1, 0.02);
  RunFor(0.2);
  EXPECT_FALSE(entity.hasTimer() || entity.hasEndTime());

  entity.SetEndTime(In(-1));
  Step(2);
  // A deadline already in the past stays on the entity, as no timer exists to take it away.
  EXPECT_TRUE(entity.hasEndTime() && !entity.hasTimer());
}

TEST_F(DeadlineTest, TimeInTheBackgroundCounts) {
  Entity& later = context().CreateEntity("Later");
  entity.SetEndTime(In(10));
  later.SetStartTime(In(60));
  StayInBackground(20);
  EXPECT_FALSE(entity.hasTimer() || entity.hasEndTime());
  // The start was 60 minutes away and 20 have passed, so 40 minutes or 2400 s remain.
  EXPECT_NEAR(later.timer().Value, 40 * 60, 0.1);
}

TEST_F(DeadlineTest, ANewDayWaitsForSomethingToReceiveItAndComesOnce) {
  ASSERT_TRUE(RunUntil([&] { return IsServerTimeSynced(context()); }));
  Step();
  entity.isResetDaily(true);
  EXPECT_TRUE(TakeNewDay());
  EXPECT_EQ(savedata().data.resetDaily.lastResetDate, wallClock.utcNow().date());

  StayInBackground(60);
  EXPECT_FALSE(TakeNewDay());
  StayInBackground(24 * 60);
  EXPECT_TRUE(TakeNewDay());
  // Two days back lies before the stored reset date, which must not count as a new day.
  StayInBackground(-48 * 60);
  EXPECT_FALSE(TakeNewDay());
}

TEST_F(DeadlineTest, MidnightBringsANewDayDuringPlayAndArmsTheNext) {
  wallClock.Set(DateTime::Utc(2025, 3, 1, 23, 59, 59));
  entity.isResetDaily(true);
  // Takes away the new day that is due for 1 March itself, so that only midnight can bring the
  // next.
  TakeNewDay();
  RunFor(2.4);
  EXPECT_FALSE(TakeNewDay());
  RunFor(0.3);
  EXPECT_TRUE(TakeNewDay());
  // The new day comes 2 s after midnight, 3 s after the start. The check above ends at 2.8 s and
  // the one that succeeds at 3.3 s. The next is due at the same second of 3 March.
  EXPECT_EQ(entity.endTime().ValueUtc, DateTime::Utc(2025, 3, 3, 0, 0, 2));
  EXPECT_TRUE(entity.hasTimer());
}

}  // namespace
}  // namespace tessera
