// Number: the one strict parser for numbers in text (flags, saves, tools, host replies).
// The whole text must be the number: no blanks, no sign other than a leading '-', no
// trailing characters ("5x", " 5", "" are errors), and the value must lie in the range
// asked for. Doubles from JSON go through ToInteger, which refuses fractions, NaN and
// values outside the range instead of casting (a double cast to int32 out of range is
// undefined behaviour).
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Number {

// Why a parse failed; Describe gives a short English reason for error messages.
enum class Error { None, Empty, NotANumber, OutOfRange };
std::string Describe(Error error);

std::optional<std::int64_t> ParseInt64(std::string_view text, std::int64_t min, std::int64_t max,
                                       Error* error = nullptr);

template <class T>
std::optional<T> ParseInt(std::string_view text, T min = std::numeric_limits<T>::min(),
                          T max = std::numeric_limits<T>::max(), Error* error = nullptr) {
  static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::int64_t));
  if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(std::int64_t)) {
    static_assert(sizeof(T) < sizeof(std::int64_t), "use ParseUInt64");
  }
  auto v = ParseInt64(text, static_cast<std::int64_t>(min), static_cast<std::int64_t>(max), error);
  if (!v) return std::nullopt;
  return static_cast<T>(*v);
}

// Finite decimal or exponent form ("0.5", "-2", "1e3"); no "inf" or "nan".
std::optional<double> ParseDouble(std::string_view text, double min = -std::numeric_limits<double>::max(),
                                  double max = std::numeric_limits<double>::max(), Error* error = nullptr);

// A JSON number read as a whole number in [min, max]; fractions and non-finite values fail.
std::optional<std::int64_t> ToInteger(double value, std::int64_t min, std::int64_t max, Error* error = nullptr);

}  // namespace Engine::Number
