// DateTime: a local (wall-clock) date and time with millisecond precision, from
// 0001-01-01 00:00:00.000 (MinValue, the earliest representable date) to
// 9999-12-31 23:59:59.999 (MaxValue). A small value type: arithmetic is in seconds,
// results are clamped to the range instead of failing. It carries no time zone; the
// device's zone is used only by FromUnixSeconds, ToUnixSeconds and Now.
// Text form: "yyyy-MM-dd HH:mm:ss" (whole seconds), what stored dates use.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
 public:
  constexpr DateTime() = default;  // MinValue
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }

  // nullopt when a field is out of range (month 13, 30 February, hour 24, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);
  // 1970-01-01 00:00 universal time plus seconds, as local time.
  static DateTime FromUnixSeconds(double seconds);
  // The device's clock, as local time. Game rules use the server-synced clock instead.
  static DateTime Now();
  // The universal-time timestamp of this local time (seconds since 1970-01-01 00:00 UTC).
  double ToUnixSeconds() const;

  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const { return static_cast<int>(MsOfDay() / 3600000); }
  int Minute() const { return static_cast<int>(MsOfDay() / 60000 % 60); }
  int Second() const { return static_cast<int>(MsOfDay() / 1000 % 60); }
  int Millisecond() const { return static_cast<int>(MsOfDay() % 1000); }
  // Midnight at the start of this calendar day.
  DateTime Date() const { return DateTime(m_ticks - MsOfDay()); }
  // year * 10000 + month * 100 + day, the day label sign-in compares.
  int DayNumber() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }
  // Seconds from other to this; negative when other is later.
  double SecondsSince(const DateTime& other) const {
    return static_cast<double>(m_ticks - other.m_ticks) / 1000.0;
  }

  // Milliseconds since MinValue.
  std::int64_t Ticks() const { return m_ticks; }
  static DateTime FromTicks(std::int64_t ticks);

  // "yyyy-MM-dd HH:mm:ss"; milliseconds are dropped.
  std::string ToString() const;
  // Reads "yyyy-MM-dd HH:mm:ss", optionally with 'T' instead of the space and with a
  // fraction of a second (".fff"); nullopt for anything else.
  static std::optional<DateTime> Parse(std::string_view text);

  auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t MS_PER_DAY = 86400000;
  static constexpr std::int64_t MAX_TICKS = 3652059 * MS_PER_DAY - 1;  // 3652059 days in years 1..9999

  constexpr explicit DateTime(std::int64_t ticks) : m_ticks(ticks) {}
  std::int64_t MsOfDay() const { return m_ticks % MS_PER_DAY; }

  std::int64_t m_ticks = 0;
};
