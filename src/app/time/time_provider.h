// The trusted clock: the device's, corrected by what a time server said last. Deadlines and daily
// rewards follow it, because a player can set the device's clock forward.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ecs/logic.h"

namespace tessera {

class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  virtual DateTime nowUtc() const = 0;
  virtual void Sync(DateTime serverTimeUtc) = 0;
};

// Keeps its offset between runs. One that leads outside the calendar counts as 0.
class TimeProvider final : public ITimeProvider {
 public:
  static constexpr std::string_view OffsetKey = "time_offset_ticks";

  TimeProvider();

  DateTime nowUtc() const override;
  void Sync(DateTime serverTimeUtc) override;

 private:
  TimeSpan _offset;
};

// Sets the unique `TimeProvider`.
class TimeFeature final : public Feature {
 public:
  explicit TimeFeature(Context& context);
};

namespace DateTimeExtensions {

// Just after the next midnight, UTC, of the trusted clock.
DateTime GeNextDayStart(Context& context);

// "1d 1h", "2m 5s". `numValues` is the number of parts for durations from an hour to a day.
std::string ToFormatedTime(std::int64_t seconds, int numValues);

}  // namespace DateTimeExtensions

}  // namespace tessera
