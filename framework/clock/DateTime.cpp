/*
 * Keeps a wall-clock moment as one count of milliseconds since 0001-01-01 and converts it to and
 * from calendar fields, text and Unix time. Calendar work goes through day numbers: DaysFromCivil
 * and CivilFromDays count from 1970, and EPOCH_DAY_1 shifts between that count and the one in
 * m_ticks. Field input is checked in FromParts, which refuses bad values, while tick and seconds
 * input is clamped, so m_ticks stays within 0..MAX_TICKS.
 */
#include "framework/clock/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls at the end of a year and needs no special
  // case. 1970-01-01 becomes year 1969 with era 4, yoe 369 and doy 306; doe is 135080, and 4 *
  // 146097 + 135080 - 719468 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil. For z = 0 it finds era 4, doe 135080, yoe 369, doy 306 and mp 10,
// which is January; the final (m <= 2) moves the March-based year 1969 on to 1970.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// Day number of 0001-01-01, which is -719162. Subtracting it turns a 1970-based day into days
// since MinValue, and adding it goes back.
const std::int64_t EPOCH_DAY_1 = DaysFromCivil(1, 1, 1);

int DaysInMonth(int year, int month) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // month must be 1..12, since it indexes the array; FromParts tests it first in the same
  // condition.
  return month == 2 && leap ? 29 : DAYS[month - 1];
}

// Reads exactly `digits` decimal digits at text[pos].
bool ReadFixed(std::string_view text, std::size_t pos, std::size_t digits, int& out) {
  // On failure out may hold a partial number, so callers must not use it unless the result is
  // true.
  if (pos + digits > text.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}
}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - EPOCH_DAY_1;
  return DateTime(days * MS_PER_DAY + ((hour * 60 + minute) * 60 + second) * 1000LL + millisecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0) return MinValue();
  if (ticks > MAX_TICKS) return MaxValue();
  return DateTime(ticks);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  // NaN compares false with both limits below, so it has to be caught before them and before the
  // cast to time_t.
  if (std::isnan(seconds)) return MinValue();
  // Beyond years 1..9999 on either side (with a day to spare for any zone offset).
  constexpr double LIMIT = 253402387200.0;
  if (seconds < -62135683200.0) return MinValue();
  if (seconds > LIMIT) return MaxValue();
  const double whole = std::floor(seconds);
  // floor keeps the fraction positive for times before 1970: -0.25 splits into -1 and 750 ms.
  // Rounding can yield 1000, as for 0.9996, so ms is added as ticks at the end instead of going to
  // FromParts, which would refuse it.
  const auto ms = static_cast<int>(std::lround((seconds - whole) * 1000.0));
  const std::time_t t = static_cast<std::time_t>(whole);
  std::tm local{};
  if (!localtime_r(&t, &local)) return seconds < 0 ? MinValue() : MaxValue();
  // FromParts takes seconds only up to 59, so a leap second reported as 60 is folded into 59.
  auto parts = FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec == 60 ? 59 : local.tm_sec, 0);
  // The spare day in the limits lets local years 0 and 10000 get this far. FromParts refuses them,
  // and the sign of seconds tells which end of the range was passed.
  if (!parts) return seconds < 0 ? MinValue() : MaxValue();
  return FromTicks(parts->m_ticks + ms);
}

DateTime DateTime::Now() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return FromUnixSeconds(static_cast<double>(ms) / 1000.0);
}

double DateTime::ToUnixSeconds() const {
  // mktime reads these fields in the device's current zone, so the same DateTime gives another
  // timestamp once that zone changes. Milliseconds have no place in tm and are added afterwards.
  std::tm local{};
  local.tm_year = Year() - 1900;
  local.tm_mon = Month() - 1;
  local.tm_mday = Day();
  local.tm_hour = Hour();
  local.tm_min = Minute();
  local.tm_sec = Second();
  local.tm_isdst = -1;  // let the zone rules decide
  const std::time_t t = std::mktime(&local);
  return static_cast<double>(t) + Millisecond() / 1000.0;
}

int DateTime::Year() const {
  // m_ticks is never negative, so the division rounds down to the start of the day.
  return CivilFromDays(m_ticks / MS_PER_DAY + EPOCH_DAY_1).year;
}
int DateTime::Month() const {
  return CivilFromDays(m_ticks / MS_PER_DAY + EPOCH_DAY_1).month;
}
int DateTime::Day() const {
  return CivilFromDays(m_ticks / MS_PER_DAY + EPOCH_DAY_1).day;
}

int DateTime::DayNumber() const {
  // Splits the date once for all three fields. 5 March 2024 gives 20240305, so labels sort in date
  // order.
  const Civil c = CivilFromDays(m_ticks / MS_PER_DAY + EPOCH_DAY_1);
  return c.year * 10000 + c.month * 100 + c.day;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // The step is rounded to whole milliseconds, so adding 0.0004 changes nothing however often it
  // is repeated. Range and NaN are tested while the value is still a double, because casting one
  // that does not fit is undefined.
  const double ticks = static_cast<double>(m_ticks) + std::round(seconds * 1000.0);
  if (std::isnan(ticks) || ticks < 0) return MinValue();
  if (ticks > static_cast<double>(MAX_TICKS)) return MaxValue();
  return DateTime(static_cast<std::int64_t>(ticks));
}

// Digit by digit rather than through printf: the daily tasks write their claim times at
// every counted task. Years are 1..9999, so four digits always hold them.
std::string DateTime::ToString() const {
  const Civil c = CivilFromDays(m_ticks / MS_PER_DAY + EPOCH_DAY_1);
  char text[19] = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0', ' ', '0', '0', ':', '0', '0', ':', '0', '0'};
  // Fills the field from its last digit backwards, so short values keep leading zeros: 7 in two
  // digits gives "07".
  const auto put = [&text](int at, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value /= 10) text[at + i] = static_cast<char>('0' + value % 10);
  };
  put(0, c.year, 4);
  put(5, c.month, 2);
  put(8, c.day, 2);
  put(11, Hour(), 2);
  put(14, Minute(), 2);
  put(17, Second(), 2);
  // text has no terminating zero, so the length has to be passed.
  return std::string(text, sizeof text);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // yyyy-MM-dd HH:mm:ss
  // 0123456789012345678
  int year, month, day, hour, minute, second;
  // The size test comes first and protects the direct reads of text[4] to text[16]. The six
  // numbers start uninitialised and are used only when every ReadFixed has succeeded.
  if (text.size() < 19 || !ReadFixed(text, 0, 4, year) || text[4] != '-' || !ReadFixed(text, 5, 2, month) ||
      text[7] != '-' || !ReadFixed(text, 8, 2, day) || (text[10] != ' ' && text[10] != 'T') ||
      !ReadFixed(text, 11, 2, hour) || text[13] != ':' || !ReadFixed(text, 14, 2, minute) ||
      text[16] != ':' || !ReadFixed(text, 17, 2, second)) {
    return std::nullopt;
  }
  int millisecond = 0;
  if (text.size() > 19) {
    // A bare trailing dot is refused, as is any other suffix, such as a zone letter.
    if (text[19] != '.' || text.size() == 20) return std::nullopt;
    int scale = 100;
    for (std::size_t i = 20; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      millisecond += (text[i] - '0') * scale;  // digits past milliseconds are dropped
      // scale runs 100, 10, 1, then 0, so ".5" gives 500 and ".1239" gives 123. Later digits add
      // nothing but must still be digits.
      scale /= 10;
    }
  }
  return FromParts(year, month, day, hour, minute, second, millisecond);
}
