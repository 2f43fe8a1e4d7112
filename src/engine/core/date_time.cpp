/*
 * Converts between calendar dates, ISO 8601 text and a count of ticks since the start of year 1.
 * TicksOf turns checked fields into ticks for both Utc and ParseIso, and WholeSecondsText does the
 * reverse for both text forms. The ticks hold the clock time as shown; for a local time the offset
 * is kept beside them, not subtracted. Sums pass through the private range check of the
 * constructor, so a date cannot leave the years 1 to 9999.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/json.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The first day past the range, so kEndTicks is itself no valid count.
constexpr chrono::sys_days kEndDay = chrono::year(10000) / 1 / 1;
constexpr std::int64_t kEndTicks = (kEndDay - kFirstDay).count() * TimeSpan::kTicksPerDay;
constexpr std::string_view kDigits = "0123456789";

[[noreturn]] void ThrowTooLong() { throw std::out_of_range("The duration is too long"); }

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute,
                                    int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The ranges above let through days that a month lacks: 2023-02-29 passes them and is refused
  // here.
  if (!date.ok()) return std::nullopt;
  return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay +
         hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
         second * TimeSpan::kTicksPerSecond;
}

// In a pattern, '0' stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
  // Texts of different length are never equal, so a match also proves the length that callers go
  // on to index.
  return std::ranges::equal(text, pattern, [](char given, char wanted) {
    return wanted == '0' ? kDigits.find(given) != std::string_view::npos : given == wanted;
  });
}

// Checks nothing itself: the characters must already have passed Matches as digits.
int NumberAt(std::string_view text, std::size_t start, std::size_t digits) {
  int number = 0;
  for (const char digit : text.substr(start, digits)) number = number * 10 + (digit - '0');
  return number;
}

// Takes a fraction of a second off the front of `text`. Digits finer than a tick are dropped.
std::int64_t TakeFraction(std::string_view& text) {
  // A point without a digit after it stays in `text`, where ParseIso then refuses it as an unknown
  // ending.
  if (!Matches(text.substr(0, 2), ".0")) return 0;
  const std::size_t end = std::min(text.find_first_not_of(kDigits, 1), text.size());
  std::int64_t ticks = 0;
  std::int64_t weight = TimeSpan::kTicksPerSecond;
  // The first digit weighs a tenth of a second, the next a hundredth, until the integer weight
  // reaches 0. For ".25Z" that is 2 tenths and 5 hundredths, and "Z" is left.
  for (const char digit : text.substr(1, end - 1)) ticks += (digit - '0') * (weight /= 10);
  text.remove_prefix(end);
  return ticks;
}

std::optional<int> ParseOffsetMinutes(std::string_view text) {
  if (!Matches(text, "+00:00") && !Matches(text, "-00:00")) return std::nullopt;
  const int hours = NumberAt(text, 1, 2);
  const int minutes = NumberAt(text, 4, 2);
  if (hours > 23 || minutes > 59) return std::nullopt;
  // The sign covers the minutes too: "-05:30" gives -330.
  return (text[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
}

std::string WholeSecondsText(std::int64_t ticks, char separator) {
  // Dividing and taking remainders works because a DateTime's ticks are never negative.
  const chrono::year_month_day date = kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
  return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()}, separator,
                     ticks / TimeSpan::kTicksPerHour % 24, ticks / TimeSpan::kTicksPerMinute % 60,
                     ticks / TimeSpan::kTicksPerSecond % 60);
}

}  // namespace

TimeSpan TimeSpan::Of(double count, std::int64_t ticksPerUnit) {
  // Whole units are multiplied as integers: a double cannot hold every tick of a long duration.
  const double whole = std::trunc(count);
  // Negated so that NaN, for which every comparison is false, is refused along with infinities.
  if (!(std::abs(whole) < static_cast<double>(INT64_MAX / ticksPerUnit))) ThrowTooLong();
  // Truncation gives both parts the same sign: -1.5 becomes -1 unit and -0.5 of a unit.
  return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit +
                  std::llround((count - whole) * static_cast<double>(ticksPerUnit)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  TimeSpan sum;
  // Plain signed overflow would be undefined; the builtin reports it instead.
  if (__builtin_add_overflow(_ticks, other._ticks, &sum._ticks)) ThrowTooLong();
  return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  TimeSpan difference;
  if (__builtin_sub_overflow(_ticks, other._ticks, &difference._ticks)) ThrowTooLong();
  return difference;
}

DateTime::DateTime(std::int64_t ticks, Kind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks >= kEndTicks) {
    throw std::out_of_range("The date is outside the years 1 to 9999");
  }
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
  const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
  if (!ticks) throw std::out_of_range("There is no such date");
  return DateTime(*ticks, Kind::Utc);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  constexpr std::string_view kWholeSeconds = "0000-00-00T00:00:00";
  if (!Matches(text.substr(0, kWholeSeconds.size()), kWholeSeconds)) return std::nullopt;
  const std::optional<std::int64_t> ticks =
      TicksOf(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2),
              NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2));
  if (!ticks) return std::nullopt;
  text.remove_prefix(kWholeSeconds.size());

  // The fraction is taken off first, so that only the zone is left in `text`. Being less than a
  // second, it cannot carry the last valid second past the end of the range.
  DateTime time(*ticks + TakeFraction(text));
  if (text == "Z") {
    time._kind = Kind::Utc;
  } else if (const std::optional<int> offset = ParseOffsetMinutes(text)) {
    // The ticks stay as written: 12:00:00+02:00 is held as noon with an offset of 120, and
    // ToIsoText gives the same text back.
    time._kind = Kind::Local;
    time._offsetMinutes = static_cast<std::int16_t>(*offset);
  } else if (!text.empty()) {
    return std::nullopt;
  }
  return time;
}

DateTime DateTime::ToLocal(TimeSpan offset) const {
  // The offset is added whatever kind this time has, so it should be UTC: 12:00 with two hours
  // becomes 14:00, marked +02:00.
  DateTime local = *this + offset;
  local._kind = Kind::Local;
  local._offsetMinutes = static_cast<std::int16_t>(offset.ticks() / TimeSpan::kTicksPerMinute);
  return local;
}

std::string DateTime::ToIsoText() const {
  std::string text = WholeSecondsText(_ticks, 'T');
  if (const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // The fraction is not zero here, so trimming stops at one of its digits and never reaches the
    // point: .2500000 becomes .25.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (_kind == Kind::Utc) text += 'Z';
  if (_kind == Kind::Local) {
    // The sign is written separately, so -330 gives -05:30.
    const int minutes = std::abs(_offsetMinutes);
    text +=
        fmt::format("{}{:02}:{:02}", _offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
  }
  return text;
}

// Every field has a fixed width and the largest unit comes first, so sorting the texts sorts the
// times, to the whole second.
std::string DateTime::ToSortableText() const { return WholeSecondsText(_ticks, ' ') + 'Z'; }

DateTime DateTime::operator+(TimeSpan span) const {
  // The span's addition catches overflow, then the constructor checks the range; either may throw.
  DateTime later((TimeSpan(_ticks) + span).ticks(), _kind);
  later._offsetMinutes = _offsetMinutes;
  return later;
}

void Codec<DateTime>::Read(const JsonReader& json, DateTime& value) {
  const std::optional<DateTime> parsed = DateTime::ParseIso(json.AsString());
  if (!parsed) json.Fail("expected a date");
  value = *parsed;
}

void Codec<DateTime>::Write(JsonWriter& json, DateTime value) { json.String(value.ToIsoText()); }

}  // namespace engine
