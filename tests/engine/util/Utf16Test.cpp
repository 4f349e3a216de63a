/*
 * Checks conversion between UTF-8 bytes and UTF-16 units. A table runs FromUtf8 with both ways of
 * treating malformed input and with lone surrogates refused or allowed; a last test sends awkward
 * units through ToUtf8 and back.
 */
#include "engine/util/Utf16.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Case {
  const char* name;
  std::string bytes;
  Utf16::OnMalformed mode;
  bool allowLoneSurrogates;
  // Empty means the conversion must be refused, and the error must then name a byte position.
  std::optional<std::u16string> expected;
};

class Utf16Decode : public ::testing::TestWithParam<Case> {};

TEST_P(Utf16Decode, Units) {
  const Case& c = GetParam();
  std::string error;
  auto units = Utf16::FromUtf8(c.bytes, c.mode, c.allowLoneSurrogates, &error);
  EXPECT_EQ(units, c.expected);
  if (!c.expected) {
    EXPECT_NE(error.find("not valid UTF-8 at byte"), std::string::npos);
  }
}

const auto F = Utf16::OnMalformed::Fail;
const auto R = Utf16::OnMalformed::Replace;

// The four-byte row is U+1F600: less 0x10000 it leaves 0xF600, whose upper ten bits give D83D and
// lower ten DE00. Replacement yields two FFFD units for C0 AF, one per byte.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf16Decode,
    ::testing::Values(Case{"Ascii", "ab", F, false, u"ab"}, Case{"TwoAndThreeByte", "\xC3\xA9\xE2\x82\xAC", F, false, u"é€"},
                      Case{"FourByteIsAPair", "\xF0\x9F\x98\x80", F, false, std::u16string{0xD83D, 0xDE00}},
                      Case{"LoneSurrogateRefused", "\xED\xA0\x80", F, false, std::nullopt},
                      Case{"LoneSurrogateAllowed", "\xED\xA0\x80", F, true, std::u16string{0xD800}},
                      Case{"TruncatedFails", "a\xE2\x82", F, false, std::nullopt},
                      Case{"TruncatedReplaced", "a\xC3", R, false, std::u16string{u'a', 0xFFFD}},
                      Case{"OverlongReplacedByteByByte", "\xC0\xAF", R, false, std::u16string{0xFFFD, 0xFFFD}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Utf16, EveryUnitSequenceSurvivesTheRoundTrip) {
  // Scrambling can produce any units: lone and swapped surrogates, NUL, controls.
  std::u16string units = {0x0000, 0x001F, 0xDC00, 0xD800, 0xD83D, 0xDE00, 0xFFFF, 0x0041};
  // Lone surrogates must be allowed here: DC00 and the D800 after it have no partner, while D83D
  // DE00 is a real pair.
  auto back = Utf16::FromUtf8(Utf16::ToUtf8(units), Utf16::OnMalformed::Fail, true);
  EXPECT_EQ(back, units);
}

}  // namespace
}  // namespace Engine
