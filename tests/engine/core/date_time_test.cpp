/*
 * Tests dates and time spans: ISO text both ways, arithmetic in ticks of 100 ns, and the limits of
 * the range, the years 1 to 9999.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/fields.h"

namespace engine {
namespace {

TEST(DateTime, IsoTextSurvivesARoundTrip) {
  // The kind of zone must survive: none, Z or an offset. The offset -00:30 has to keep its sign
  // although its hours are zero.
  for (const std::string text :
       {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z", "2024-02-29T09:30:10.25Z",
        "2024-05-17T09:30:00.0000001+05:45", "1999-12-31T20:00:00-00:30"}) {
    const std::string json = '"' + text + '"';
    EXPECT_EQ(ToJsonText(FromJsonText<DateTime>(json)), json);
  }
  EXPECT_EQ(DateTime().ToIsoText(), "0001-01-01T00:00:00");
}

TEST(DateTime, RefusesTextThatIsNoDate) {
  for (const char* text :
       {"", "2024-05-17", "0000-01-01T00:00:00", "2023-02-29T00:00:00", "2024-05-17T24:00:00",
        "2024-05-17T09:30:00.", "2024-05-17T09:30:00Zx", "2024-05-17T09:30:00+5"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
  EXPECT_THROW(FromJsonText<DateTime>(R"("soon")"), JsonError);
}

TEST(DateTime, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime::UnixEpoch().ticks(), 621'355'968'000'000'000);
  const DateTime time = DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(1'715'938'200'123);
  EXPECT_EQ(time.ToIsoText(), "2024-05-17T09:30:00.123Z");
  // The date drops the time of day, so a day and a half after midnight is noon on the 18th.
  EXPECT_EQ((time.date() + TimeSpan::FromDays(1.5)).ToSortableText(), "2024-05-18 12:00:00Z");
  EXPECT_EQ(time.ToLocal(TimeSpan::FromHours(-10)).ToIsoText(), "2024-05-16T23:30:00.123-10:00");
}

TEST(DateTime, ThrowsInsteadOfOverflowing) {
  EXPECT_THROW(DateTime() - TimeSpan(1), std::out_of_range);
  EXPECT_THROW(DateTime::Utc(9999, 12, 31) + TimeSpan::FromDays(1), std::out_of_range);
  // This sum does not even fit into 64 bits, so a check made after adding would come too late.
  EXPECT_THROW(DateTime::UnixEpoch() + TimeSpan(INT64_MAX), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromSeconds(1e18), std::out_of_range);
}

}  // namespace
}  // namespace engine
