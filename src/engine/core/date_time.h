// Dates and durations in ticks of 100 ns. The standard clocks cannot hold the year 1, which saved
// games use as the empty date.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader;
class JsonWriter;
template <class T>
struct Codec;

// Making or adding durations throws `std::out_of_range` where the ticks would overflow.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

  static TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr std::int64_t ticks() const { return _ticks; }
  constexpr double totalMilliseconds() const { return In(kTicksPerMillisecond); }
  constexpr double totalSeconds() const { return In(kTicksPerSecond); }
  constexpr double totalMinutes() const { return In(kTicksPerMinute); }
  constexpr double totalHours() const { return In(kTicksPerHour); }
  constexpr double totalDays() const { return In(kTicksPerDay); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  static TimeSpan Of(double count, std::int64_t ticksPerUnit);
  constexpr double In(std::int64_t ticksPerUnit) const {
    return static_cast<double>(_ticks) / static_cast<double>(ticksPerUnit);
  }

  std::int64_t _ticks = 0;
};

// A reading of a clock in the years 1 to 9999; leaving them throws `std::out_of_range`. The default
// is the empty date, 0001-01-01T00:00:00. Comparing and subtracting look at the ticks alone.
class DateTime {
 public:
  enum class Kind : std::uint8_t { Unspecified, Utc, Local };

  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);

  static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime UnixEpoch() { return Utc(1970, 1, 1); }

  // Reads what `ToIsoText` writes; nothing for any other text.
  static std::optional<DateTime> ParseIso(std::string_view text);

  constexpr std::int64_t ticks() const { return _ticks; }
  constexpr Kind kind() const { return _kind; }

  // The midnight that began this day.
  DateTime date() const { return *this - timeOfDay(); }
  TimeSpan timeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

  // What a clock reads at this UTC time in a zone that is `offset` ahead.
  DateTime ToLocal(TimeSpan offset) const;

  // "2024-05-17T09:30:00.25Z": no trailing zeros, then "Z", the offset or nothing, by kind.
  std::string ToIsoText() const;
  // "2024-05-17 09:30:00Z", for people to read.
  std::string ToSortableText() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

 private:
  std::int64_t _ticks = 0;
  Kind _kind = Kind::Unspecified;
  std::int16_t _offsetMinutes = 0;
};

template <>
struct Codec<DateTime> {
  static void Read(const JsonReader& json, DateTime& value);
  static void Write(JsonWriter& json, DateTime value);
};

}  // namespace engine
