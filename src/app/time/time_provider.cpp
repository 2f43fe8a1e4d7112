/*
 * Keeps the difference between the server's clock and the device's, and adds it to readings of the
 * device's clock. The difference is saved when the server answers and read back at the next start,
 * so a correction is there before the first answer. The helpers work out the next daily reset and
 * print durations.
 */
#include "app/time/time_provider.h"

#include <chrono>

#include "app/util/debug.h"
#include "app/util/parse_integer.h"
#include "app/util/preferences.h"
#include "engine/core/wall_clock.h"

namespace tessera {
namespace {

// So that a clock which is slightly ahead of the server's still finds the new date there.
constexpr double kSecondsPastMidnight = 2;

class TimeProviderInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;
  void Initialize() override { _context.SetTimeProvider(std::make_shared<TimeProvider>()); }
};

}  // namespace

// Without a readable saved offset the clock starts as the plain device time.
TimeProvider::TimeProvider()
    : _offset(ParseInteger<std::int64_t>(Preferences::Get(OffsetKey, "")).value_or(0)) {}

DateTime TimeProvider::nowUtc() const {
  const DateTime deviceTime = WallClock::Current().utcNow();
  try {
    return deviceTime + _offset;
  } catch (const std::out_of_range&) {
    return deviceTime;
  }
}

void TimeProvider::Sync(DateTime serverTimeUtc) {
  // Server 12:00:10 and device 12:00:00 give +10 seconds, which `nowUtc` adds.
  _offset = serverTimeUtc - WallClock::Current().utcNow();
  Preferences::Set(OffsetKey, std::to_string(_offset.ticks()));
  Debug::Log("[TimeProvider] Offset synced: {0}s", _offset.totalSeconds());
}

TimeFeature::TimeFeature(Context& context) { Add<TimeProviderInitializeLogic>(context); }

DateTime DateTimeExtensions::GeNextDayStart(Context& context) {
  // At 18:30 this gives 00:00:02 of the next day.
  return context.timeProvider().Value->nowUtc().date() + TimeSpan::FromDays(1) +
         TimeSpan::FromSeconds(kSecondsPastMidnight);
}

// 3725 is "1h 2m 5s" for 3 values, "1h 2m" for 2 and "1h" for 1. From a day up, minutes and
// seconds are left out.
std::string DateTimeExtensions::ToFormatedTime(std::int64_t seconds, int numValues) {
  using namespace std::chrono_literals;
  const std::chrono::seconds duration(seconds);
  const auto d = duration / 24h;
  const auto h = duration % 24h / 1h;
  const auto m = duration % 1h / 1min;
  const auto s = duration % 1min / 1s;

  if (d > 0) return fmt::format("{}d {}h", d, h);
  if (h > 0 && numValues > 2) return fmt::format("{}h {}m {}s", h, m, s);
  if (h > 0) return numValues == 2 && m > 0 ? fmt::format("{}h {}m", h, m) : fmt::format("{}h", h);
  if (m > 0) return s > 0 ? fmt::format("{}m {}s", m, s) : fmt::format("{}m", m);
  return fmt::format("{}s", s);
}

}  // namespace tessera
