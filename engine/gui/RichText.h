// RichText: the mark-up of Text. Supported tags (case-sensitive, may nest):
//   <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>
//   <size=N> ... </size>                (N in UI units, a number)
//   <b> ... </b>                        (the font's bold face)
//   <i> ... </i>                        (accepted; our fonts have no italic)
// A tag that is not well formed (unknown name, bad value, no matching closing tag,
// or a closing tag without its opening one) is shown as plain text, character for
// character. Parsing writes one entry per displayed character (UTF-8 decoded; a
// bad byte becomes U+FFFD) into a caller-owned vector, so it allocates nothing once
// that vector has grown.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct RichChar {
  char32_t ch = 0;
  std::uint32_t sourceIndex = 0;  // byte offset of the character in the mark-up
  Color color;
  float size = 0.f;
  bool bold = false;
  float advance = -1.f;  // >= 0: used instead of the font's advance (placeholders)
};

class RichText {
 public:
  // With rich false every character is shown as written.
  static void Parse(std::string_view text, bool rich, Color baseColor, float baseSize, bool baseBold,
                    std::vector<RichChar>& out);
  // The text without its well-formed tags.
  static std::string StripTags(std::string_view text);
  // Decodes one UTF-8 code point at text[i], advancing i; bad input gives U+FFFD.
  static char32_t DecodeUtf8(std::string_view text, std::size_t& i);
};

}  // namespace Engine
