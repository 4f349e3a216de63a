#include <gtest/gtest.h>

#include <string>

#include "framework/config/ConfigText.h"

namespace {

const std::u16string KEY = u"tulkomar";

std::string Bytes(std::initializer_list<unsigned> bytes) {
  std::string out;
  for (unsigned b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

TEST(ConfigText, ScrambleXorsEachUtf16CodeUnitWithTheKeyAtItsPosition) {
  // '[' ^ 't' = '/', '[' ^ 'u' = '.'; position 8 uses the key's first character again.
  EXPECT_EQ(ConfigText::Scramble("[[", KEY).value_or("?"), "/.");
  EXPECT_EQ(ConfigText::Scramble("[       [", KEY).value_or("?"), "/ULKOMAR/");
  // U+00E9 ^ 't' = U+009D, written as UTF-8.
  EXPECT_EQ(ConfigText::Scramble("\xC3\xA9", KEY).value_or("?"), "\xC2\x9D");
  // A character equal to the key's gives NUL, which is kept, not trimmed.
  EXPECT_EQ(ConfigText::Scramble("tulkomar", KEY).value_or("?"), std::string(8, '\0'));
}

struct RoundTripCase {
  const char* name;
  std::string text;
  std::u16string key;
};

TEST(ConfigText, EveryCodeUnitRoundTrips) {
  const RoundTripCase cases[] = {
      {"ascii json", R"([{"key":1,"message":"Hello"}])", KEY},
      {"non-ascii", "[\"h\xC3\xA9llo \xE4\xB8\xAD\xE6\x96\x87 \xD0\x96\"]", KEY},
      {"astral pair", "[\"\xF0\x9F\x98\x80 \xF0\x9F\x8E\x89\"]", KEY},
      {"becomes control characters", "[tulkomar\t\r\n\x7F\x01x]", KEY},
      // Key units beyond ASCII: 'a' ^ U+D800 is a lone high surrogate; "ab" under
      // U+D800 U+DC00 becomes a valid pair; U+0400 swaps the halves of a pair.
      {"becomes a lone surrogate", "[ab]",
       u"\xD800"
       u"ulkomar"},
      {"becomes a surrogate pair", "ab[]",
       u"\xD800\xDC00"
       u"lkomar"},
      {"pair becomes swapped halves", "\xF0\x9F\x98\x80[]",
       u"\x0400\x0400"
       u"lkomar"},
      {"non-ascii key", "[\"\xE4\xB8\xAD\"]",
       u"\x4E2D\x6587"
       u"lkomar"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto stored = ConfigText::Scramble(c.text, c.key, &error);
    ASSERT_TRUE(stored) << c.name << ": " << error;
    // Nothing was replaced on the way: as many code units come back as went in.
    auto source = ConfigText::DecodeUtf8(c.text, false);
    auto units = ConfigText::DecodeUtf8(*stored, true);
    ASSERT_TRUE(source && units) << c.name;
    EXPECT_EQ(units->size(), source->size()) << c.name;
    EXPECT_EQ(stored->find("\xEF\xBF\xBD"), std::string::npos) << c.name;
    EXPECT_EQ(ConfigText::Unscramble(*stored, c.key).value_or("?"), c.text) << c.name;
  }
}

TEST(ConfigText, LoneSurrogateIsWrittenAsThreeBytesAndAPairAsFour) {
  EXPECT_EQ(ConfigText::EncodeUtf8(u"\xD861"), Bytes({0xED, 0xA1, 0xA1}));
  EXPECT_EQ(ConfigText::EncodeUtf8(u"\xD83D\xDE00"), Bytes({0xF0, 0x9F, 0x98, 0x80}));
  EXPECT_EQ(ConfigText::EncodeUtf8(u"\xDE00\xD83D"), Bytes({0xED, 0xB8, 0x80, 0xED, 0xA0, 0xBD}));
}

TEST(ConfigText, ReadingTrimsWhiteSpaceAroundTheScrambledText) {
  const std::string text = R"([{"key":1}])";
  const std::string stored = ConfigText::Scramble(text, KEY).value();
  for (const std::string& wrapped :
       {stored + "\n", stored + "\r\n", " \t" + stored + "\n\n", "\xEF\xBB\xBF" + stored,
        stored + "\xE3\x80\x80" /* U+3000 */, "\xC2\xA0" + stored /* U+00A0 */}) {
    EXPECT_EQ(ConfigText::Unscramble(wrapped, KEY).value_or("?"), text);
  }
}

TEST(ConfigText, ScrambleRefusesTextWhoseScrambledEndReadingWouldTrim) {
  // 'T' ^ 't' and 'L' ^ 'l' are spaces.
  std::string error;
  EXPECT_FALSE(ConfigText::Scramble("T[]", KEY, &error));
  EXPECT_NE(error.find("first"), std::string::npos) << error;
  EXPECT_FALSE(ConfigText::Scramble("[]L", KEY, &error));
  EXPECT_NE(error.find("last"), std::string::npos) << error;
  // The same characters inside the text are fine.
  EXPECT_TRUE(ConfigText::Scramble("[T]L]", KEY));
}

TEST(ConfigText, BrokenUtf8IsAnErrorNamingTheByte) {
  const std::pair<std::string, const char*> cases[] = {
      {"ab\xFF", "byte 2"},        {"abc\xC3", "byte 3"},          {"\xC0\xAF", "byte 0"},
      {"x\xE0\x80\xAF", "byte 1"}, {"\xF4\x90\x80\x80", "byte 0"}, {"\x80", "byte 0"},
      {"a\xE4\xB8z", "byte 1"},
  };
  for (const auto& [bytes, place] : cases) {
    std::string error;
    EXPECT_FALSE(ConfigText::Unscramble(bytes, KEY, &error)) << place;
    EXPECT_NE(error.find(place), std::string::npos) << error;
  }
  // Readable sources are strict UTF-8: a lone surrogate there is refused.
  std::string error;
  EXPECT_FALSE(ConfigText::Scramble("[\"\xED\xA0\x80\"]", KEY, &error));
  EXPECT_NE(error.find("byte 2"), std::string::npos) << error;
}

TEST(ConfigText, BuildKeyHasEightCodeUnits) {
  EXPECT_EQ(ConfigText::BuildKey().size(), ConfigText::KEY_LENGTH);
}

}  // namespace
