/*
 * Text goes through std::from_chars and must be consumed to its last character before the range is
 * checked. Failures leave through one helper that sets the reason, and successes reset it to None,
 * so a reused Error variable is never stale.
 */
#include "engine/util/Number.h"

#include <charconv>
#include <cmath>

namespace Engine::Number {
namespace {

// T appears only in the return type, so each call has to name it.
template <class T>
std::optional<T> Fail(Error* error, Error why) {
  if (error) *error = why;
  return std::nullopt;
}

void Ok(Error* error) {
  if (error) *error = Error::None;
}

}  // namespace

std::string Describe(Error error) {
  switch (error) {
    case Error::None: return "no error";
    case Error::Empty: return "empty";
    case Error::NotANumber: return "not a number";
    case Error::OutOfRange: return "out of range";
  }
  return "unknown";
}

std::optional<std::int64_t> ParseInt64(std::string_view text, std::int64_t min, std::int64_t max, Error* error) {
  if (text.empty()) return Fail<std::int64_t>(error, Error::Empty);
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec == std::errc::result_out_of_range) return Fail<std::int64_t>(error, Error::OutOfRange);
  // from_chars stops at the first character it cannot use: "5x" parses 5 but leaves ptr short of
  // end.
  if (ec != std::errc() || ptr != end) return Fail<std::int64_t>(error, Error::NotANumber);
  if (value < min || value > max) return Fail<std::int64_t>(error, Error::OutOfRange);
  Ok(error);
  return value;
}

std::optional<double> ParseDouble(std::string_view text, double min, double max, Error* error) {
  if (text.empty()) return Fail<double>(error, Error::Empty);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec == std::errc::result_out_of_range) return Fail<double>(error, Error::OutOfRange);
  // from_chars accepts "inf" and "nan", so the finite test is what refuses them.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return Fail<double>(error, Error::NotANumber);
  if (value < min || value > max) return Fail<double>(error, Error::OutOfRange);
  Ok(error);
  return value;
}

std::optional<std::int64_t> ToInteger(double value, std::int64_t min, std::int64_t max, Error* error) {
  if (!std::isfinite(value) || std::trunc(value) != value) return Fail<std::int64_t>(error, Error::NotANumber);
  // Compare as doubles first: casting an out-of-range double is undefined behaviour.
  if (value < static_cast<double>(min) || value > static_cast<double>(max) || value >= 9.2233720368547758e18)
    return Fail<std::int64_t>(error, Error::OutOfRange);
  const auto v = static_cast<std::int64_t>(value);
  // Large bounds round when cast to double, so the exact check is repeated on integers. A max of
  // 2^53 + 3 becomes 2^53 + 4 above and would let that value through.
  if (v < min || v > max) return Fail<std::int64_t>(error, Error::OutOfRange);
  Ok(error);
  return v;
}

}  // namespace Engine::Number
