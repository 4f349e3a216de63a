/*
 * Checks DateTime's calendar rules, arithmetic, text form and conversion to and from Unix seconds.
 * Expected values are built by At through FromParts, so the first test underlies the others.
 * UseZone changes the time zone of the whole process, which is why the conversion test sets a zone
 * before each group of checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "framework/clock/DateTime.h"

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A bad date is
// recorded as a failure and MinValue stands in for it.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  auto dt = DateTime::FromParts(y, mo, d, h, mi, s, ms);
  EXPECT_TRUE(dt.has_value()) << y << "-" << mo << "-" << d;
  return dt.value_or(DateTime::MinValue());
}

// Zone rules given inline, so no zone database is needed.
void UseZone(const char* tz) {
  setenv("TZ", tz, 1);
  // Makes the C library read the TZ value just set.
  tzset();
}

TEST(DateTime, FromPartsChecksTheCalendar) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    bool valid;
  };
  // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 has one. Hour 24 and
  // second 60 are refused too.
  const std::vector<Case> cases = {
      {1, 1, 1, 0, 0, 0, 0, true},        {9999, 12, 31, 23, 59, 59, 999, true},
      {2024, 2, 29, 0, 0, 0, 0, true},    {2023, 2, 29, 0, 0, 0, 0, false},
      {1900, 2, 29, 0, 0, 0, 0, false},   {2000, 2, 29, 0, 0, 0, 0, true},
      {2025, 4, 31, 0, 0, 0, 0, false},   {2025, 13, 1, 0, 0, 0, 0, false},
      {2025, 0, 1, 0, 0, 0, 0, false},    {0, 1, 1, 0, 0, 0, 0, false},
      {10000, 1, 1, 0, 0, 0, 0, false},   {2025, 1, 1, 24, 0, 0, 0, false},
      {2025, 1, 1, 0, 60, 0, 0, false},   {2025, 1, 1, 0, 0, 60, 0, false},
      {2025, 1, 1, 0, 0, 0, 1000, false}, {2025, 1, 1, -1, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    auto dt = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    ASSERT_EQ(dt.has_value(), c.valid) << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi;
    // Refused rows have no parts to compare.
    if (!dt) continue;
    EXPECT_EQ(dt->Year(), c.y);
    EXPECT_EQ(dt->Month(), c.mo);
    EXPECT_EQ(dt->Day(), c.d);
    EXPECT_EQ(dt->Hour(), c.h);
    EXPECT_EQ(dt->Minute(), c.mi);
    EXPECT_EQ(dt->Second(), c.s);
    EXPECT_EQ(dt->Millisecond(), c.ms);
  }
  EXPECT_EQ(At(1, 1, 1), DateTime::MinValue());
  EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, 999), DateTime::MaxValue());
}

TEST(DateTime, ArithmeticInSecondsCrossesDaysMonthsAndYears) {
  const DateTime newYearsEve = At(2024, 12, 31, 23, 30, 0);
  // 23:30:00 plus 3600.5 seconds is 00:30:00.500 on the next day, which here is also the next
  // month and year.
  const DateTime later = newYearsEve.AddSeconds(3600.5);
  EXPECT_EQ(later, At(2025, 1, 1, 0, 30, 0, 500));
  EXPECT_DOUBLE_EQ(later.SecondsSince(newYearsEve), 3600.5);
  EXPECT_DOUBLE_EQ(newYearsEve.SecondsSince(later), -3600.5);
  EXPECT_EQ(At(2024, 2, 28, 12).AddDays(1), At(2024, 2, 29, 12));
  EXPECT_EQ(At(2023, 2, 28, 12).AddDays(1), At(2023, 3, 1, 12));
  // Whole days between calendar dates, whatever the time of day.
  EXPECT_DOUBLE_EQ(At(2025, 3, 1, 0, 5).Date().SecondsSince(At(2025, 2, 26, 23, 59).Date()), 3 * 86400.0);
  EXPECT_EQ(At(2025, 7, 4, 18, 20, 5, 9).Date(), At(2025, 7, 4));
  // The number is year * 10000 + month * 100 + day: 20250000 + 700 + 4. It orders dates, but
  // differences between two of them are not day counts.
  EXPECT_EQ(At(2025, 7, 4, 18, 20).DayNumber(), 20250704);
  EXPECT_EQ(DateTime::MinValue().DayNumber(), 10101);
  // Out of range clamps instead of wrapping.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  // Clamping applies only past the ends; moving inward from MinValue works normally.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(3600), At(1, 1, 1, 1));
}

TEST(DateTime, TextFormRoundTripsToTheSecondAndParseIsStrict) {
  const DateTime dt = At(2025, 3, 9, 7, 5, 3, 870);
  EXPECT_EQ(dt.ToString(), "2025-03-09 07:05:03");
  // ToString drops the 870 milliseconds, so the parsed value equals the same second with none.
  EXPECT_EQ(DateTime::Parse(dt.ToString()), At(2025, 3, 9, 7, 5, 3));
  EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime::Parse("2025-03-09T07:05:03.25"), At(2025, 3, 9, 7, 5, 3, 250));
  // Digits past the third are cut off, not rounded: .1239 gives 123 ms.
  EXPECT_EQ(DateTime::Parse("2025-03-09 07:05:03.1239"), At(2025, 3, 9, 7, 5, 3, 123));
  // Field widths are fixed, the time is required, a dot needs digits after it, and neither a zone
  // suffix nor outer spaces are accepted.
  for (const char* bad :
       {"", "garbage", "2025-03-09", "2025-3-9 07:05:03", "2025-03-09 07:05", "2025/03/09 07:05:03",
        "2025-02-30 00:00:00", "2025-03-09 24:00:00", "2025-03-09 07:05:03.", "2025-03-09 07:05:03Z",
        " 2025-03-09 07:05:03", "2025-03-09 07:05:03 "}) {
    EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
  }
}

TEST(DateTime, UnixSecondsConvertThroughTheDeviceZone) {
  UseZone("UTC0");
  EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(1735689600.25), At(2025, 1, 1, 0, 0, 0, 250));
  EXPECT_DOUBLE_EQ(At(2025, 1, 1, 0, 0, 0, 250).ToUnixSeconds(), 1735689600.25);

  // In a POSIX TZ string the number is what must be added to local time to reach UTC, so -8 means
  // ahead of it.
  UseZone("CST-8");  // eight hours east of Greenwich
  EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1, 8));
  EXPECT_DOUBLE_EQ(At(1970, 1, 1, 8).ToUnixSeconds(), 0.0);

  // The offset is five hours in winter and four from the second Sunday of March to the first
  // Sunday of November. Midnight UTC is therefore 19:00 on 31 December but 20:00 on 30 June.
  UseZone("EST5EDT,M3.2.0,M11.1.0");  // summer time moves the offset
  EXPECT_EQ(DateTime::FromUnixSeconds(1735689600), At(2024, 12, 31, 19));
  EXPECT_EQ(DateTime::FromUnixSeconds(1751328000), At(2025, 6, 30, 20));
  EXPECT_DOUBLE_EQ(At(2025, 6, 30, 20).ToUnixSeconds(), 1751328000.0);

  // The device clock, converted the same way.
  const double before = static_cast<double>(std::time(nullptr));
  const double now = DateTime::Now().ToUnixSeconds();
  // The margins allow for whole-second clock readings and a slow run.
  EXPECT_GE(now, before - 1);
  EXPECT_LE(now, before + 5);
}

}  // namespace
