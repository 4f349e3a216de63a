/*
 * Checks three independent helpers: the JSON writer, the XOR scrambler behind the save file's
 * text, and the millisecond clock. The first two are tested against exact output and by a round
 * trip, the clock against a reading taken just before.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/save/Utilities.h"

namespace Tessera {
namespace {

using nlohmann::ordered_json;

struct JsonCase {
  const char* name;
  ordered_json data;
  // When set, the finished JSON text is escaped once more, so that it can sit inside another
  // quoted string. The value a"b is first written as "a\"b" and then becomes \"a\\\"b\", with
  // backslashes escaped as well as quotes.
  bool quoteEscapes;
  std::string expected;
};

TEST(UtilitiesTest, ConvertToJsonStringWritesCompactEscapedText) {
  ordered_json ab = ordered_json::object();
  ab["a"] = 1;
  ab["b"] = true;
  ordered_json nested = ordered_json::object();
  // The key z goes in before a, so a writer that sorted its keys would fail the case.
  nested["z"] = ordered_json::array({1, "x", false});
  nested["a"] = ordered_json::object();
  const std::vector<JsonCase> cases = {
      {"two members", ab, false, R"({"a":1,"b":true})"},
      {"two members, quote escapes", ab, true, R"({\"a\":1,\"b\":true})"},
      {"members keep their own order", nested, false, R"({"z":[1,"x",false],"a":{}})"},
      {"quote and backslash in a string", "say \"hi\" \\o/", false, R"("say \"hi\" \\o/")"},
      {"same, quote escapes", "a\"b", true, R"(\"a\\\"b\")"},
      {"control characters", "line\nnext\t", false, R"("line\nnext\t")"},
      {"non-ASCII stays as it is", "Grüße", false, "\"Grüße\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utilities::ConvertToJsonString(c.data, c.quoteEscapes), c.expected);
  }
  // Whatever a string holds, the text parses back to the same value.
  ordered_json tricky = {{"stamp", "2024-05-01 \"12:00\" \\ {\"x\":1}"}};
  EXPECT_EQ(ordered_json::parse(Utilities::ConvertToJsonString(tricky, false)), tricky);
}

TEST(UtilitiesTest, EncryptDecryptXorsUtf16UnitsAndUndoesItself) {
  // 'A' (0x41) ^ 0x5A17 = U+5A56, three bytes in UTF-8; only the low 16 bits of the key act.
  EXPECT_EQ(Utilities::EncryptDecrypt("A", 0x5A17), "\xE5\xA9\x96");
  // The upper half, 0x1234, is dropped, leaving 0x5A17 and the same three bytes.
  EXPECT_EQ(Utilities::EncryptDecrypt("A", 0x12345A17), "\xE5\xA9\x96");

  const std::vector<std::string> texts = {R"({"game":{"stamp":"x"}})", "Grüße €",
                                          "emoji \xF0\x9F\x98\x80 end", ""};
  // 0xD800 ^ 'a' sends 'a' onto a lone surrogate; it must still come back.
  for (int key : {0x5A17, 0xD800 ^ 'a', 0xFFFF, 0}) {
    // The emoji is two UTF-16 units, 0xD83D and 0xDE00, each XORed separately. Key 0xFFFF turns
    // them into 0x27C2 and 0x21FF, which are no longer a pair, and the second pass must join them
    // again.
    for (const auto& text : texts) {
      SCOPED_TRACE(text + " with key " + std::to_string(key));
      EXPECT_EQ(Utilities::EncryptDecrypt(Utilities::EncryptDecrypt(text, key), key), text);
    }
  }
}

TEST(UtilitiesTest, SystemTimeIsTheDeviceClockInMilliseconds) {
  const double before =
      std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
  const double now = Utilities::SystemTimeInMilliseconds();
  // The two bounds also pin the unit: a value in seconds would fall below the earlier reading, and
  // one in microseconds would exceed it by far more than 1000.
  EXPECT_GE(now, before);
  EXPECT_LT(now - before, 1000.0);
}

}  // namespace
}  // namespace Tessera
