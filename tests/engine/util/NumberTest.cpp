/*
 * Checks the number parsers, which take the whole text or nothing, and ToInteger, which turns a
 * double into an integer only when that loses nothing. ParseInt64 is run over a table that also
 * pins the reason for each refusal; the other functions are checked by their optional result
 * alone.
 */
#include "engine/util/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using Engine::Number::Error;

struct IntCase {
  const char* text;
  std::int64_t min, max;
  std::optional<std::int64_t> want;
  Error error;
};

class ParseIntCases : public testing::TestWithParam<IntCase> {};

TEST_P(ParseIntCases, WholeTextAndRange) {
  const IntCase& c = GetParam();
  Error error = Error::None;
  EXPECT_EQ(Engine::Number::ParseInt64(c.text, c.min, c.max, &error), c.want) << c.text;
  EXPECT_EQ(error, c.error) << c.text;
}

// Twenty digits do not fit in 64 bits, yet the reason is OutOfRange, as for 11, and not
// NotANumber. Limits are inclusive-style bounds given by the caller, while a leading space or plus
// sign makes the text malformed.
INSTANTIATE_TEST_SUITE_P(Number, ParseIntCases,
                         testing::Values(IntCase{"5", 0, 10, 5, Error::None}, IntCase{"-3", -5, 5, -3, Error::None},
                                         IntCase{"5x", 0, 10, std::nullopt, Error::NotANumber},
                                         IntCase{" 5", 0, 10, std::nullopt, Error::NotANumber},
                                         IntCase{"+5", 0, 10, std::nullopt, Error::NotANumber},
                                         IntCase{"", 0, 10, std::nullopt, Error::Empty},
                                         IntCase{"11", 0, 10, std::nullopt, Error::OutOfRange},
                                         IntCase{"99999999999999999999", 0, 10, std::nullopt, Error::OutOfRange}));

TEST(Number, ParseIntNarrowsOnlyInsideTheTypesRange) {
  EXPECT_EQ(Engine::Number::ParseInt<std::int32_t>("2147483647"), 2147483647);
  // 4294967297 is 2^32 + 1, so plain narrowing to 32 bits would give 1. Likewise -1 would turn
  // into 255 in the next check.
  EXPECT_EQ(Engine::Number::ParseInt<std::int32_t>("4294967297"), std::nullopt);
  EXPECT_EQ(Engine::Number::ParseInt<std::uint8_t>("-1"), std::nullopt);
}

TEST(Number, ParseDoubleRefusesNonFiniteAndTrailingText) {
  EXPECT_EQ(Engine::Number::ParseDouble("0.25"), 0.25);
  EXPECT_EQ(Engine::Number::ParseDouble("1e3"), 1000.0);
  EXPECT_EQ(Engine::Number::ParseDouble("nan"), std::nullopt);
  EXPECT_EQ(Engine::Number::ParseDouble("inf"), std::nullopt);
  EXPECT_EQ(Engine::Number::ParseDouble("1.5s"), std::nullopt);
  // A well-formed, finite value is still refused when it lies outside the caller's limits.
  EXPECT_EQ(Engine::Number::ParseDouble("2", 0, 1), std::nullopt);
}

TEST(Number, ToIntegerRefusesFractionsAndOutOfRangeWithoutCasting) {
  constexpr std::int64_t kI32Max = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(Engine::Number::ToInteger(42.0, 0, kI32Max), 42);
  EXPECT_EQ(Engine::Number::ToInteger(1e20, 0, kI32Max), std::nullopt);
  // 9.3e18 is above the largest int64, about 9.22e18. Converting such a double is undefined
  // behaviour in C++, so the range has to be tested before the cast.
  EXPECT_EQ(Engine::Number::ToInteger(9.3e18, std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max()),
            std::nullopt);
  EXPECT_EQ(Engine::Number::ToInteger(2.5, 0, 10), std::nullopt);
  // NaN makes every ordered comparison false, so a test that only asks "below min or above max"
  // would let it through.
  EXPECT_EQ(Engine::Number::ToInteger(std::nan(""), 0, 10), std::nullopt);
  EXPECT_EQ(Engine::Number::ToInteger(-1.0, 0, 10), std::nullopt);
}

}  // namespace
