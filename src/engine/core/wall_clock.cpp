/*
 * Gives a time that was set precedence over the system's clock, for UTC and local time alike.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

TimeSpan SystemZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime WallClock::utcNow() const {
  if (_setTime) return *_setTime;
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // `floor` rounds down to whole ticks even before 1970, where a plain cast would round towards
  // zero.
  return DateTime::UnixEpoch() + TimeSpan(std::chrono::floor<Ticks>(sinceEpoch).count());
}

DateTime WallClock::localNow() const {
  return utcNow().ToLocal(_setTime ? TimeSpan() : SystemZoneOffset());
}

}  // namespace engine
