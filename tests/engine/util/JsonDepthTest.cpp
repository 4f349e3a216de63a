/*
 * Checks that JsonDepth::Check refuses text whose brackets and braces nest past a limit, without
 * counting those inside strings, and that its error gives the limit and the byte offset. Nested
 * builds the deep inputs.
 */
#include "engine/util/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nested(3) is "[[[]]]".
std::string Nested(int depth, char open = '[', char close = ']') {
  return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

struct DepthCase {
  std::string text;
  int limit;
  bool ok;
};

TEST(JsonDepth, CountsBracketsOutsideStringsOnly) {
  const DepthCase cases[] = {
      {Nested(3), 3, true},
      {Nested(4), 3, false},
      {"{\"a\": " + Nested(2) + "}", 3, true},
      {"{\"a\": {\"b\": " + Nested(2) + "}}", 3, false},
      {"[1, [2], [3], [[4]]]", 3, true},  // siblings do not add up
      {"[\"[[[[[[\"]", 1, true},          // brackets inside a string
      {"[\"\\\"[[[[\"]", 1, true},        // after an escaped quote the string goes on
      {"[\"\\\\\", [[\"]\"]]]", 2, false},  // an escaped backslash ends before the quote
      {"\"x\" 1 true null", 0, true},
      {Nested(60000), 128, false},
      {Nested(128, '{', '}'), 128, true},
  };
  for (const DepthCase& c : cases) {
    // Cut to 60 characters because one case is 120000 bytes long.
    SCOPED_TRACE(c.text.substr(0, 60));
    std::string error;
    EXPECT_EQ(Engine::JsonDepth::Check(c.text, &error, c.limit), c.ok);
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
}

TEST(JsonDepth, ErrorSaysTheLimitAndWhere) {
  std::string error;
  // Offsets count from zero: the third bracket, at byte 2, is the first past the limit. The
  // missing closers do not matter.
  EXPECT_FALSE(Engine::JsonDepth::Check("[[[", &error, 2));
  EXPECT_EQ(error, "nested deeper than 2 levels at byte 2");
  // Without a limit argument MAX_DEPTH applies, and the limit itself is still allowed.
  EXPECT_TRUE(Engine::JsonDepth::Check(Nested(Engine::JsonDepth::MAX_DEPTH)));
  EXPECT_FALSE(Engine::JsonDepth::Check(Nested(Engine::JsonDepth::MAX_DEPTH + 1)));
}

}  // namespace
