/*
 * Turns mark-up into a flat list of styled characters in two passes. FindTags first collects the
 * tags in text order and pairs them; Parse then walks the bytes, consuming paired tags at their
 * offsets and stamping the current colour, size and boldness on each decoded character. Stacks
 * restore the outer colour and size when a tag closes. The working vectors live in one static
 * Scratch, so two parses must not run at the same time. StripTags reuses Parse and copies the
 * source bytes of whatever it kept.
 */
#include "engine/gui/RichText.h"

#include <array>
#include <charconv>
#include <string>

namespace Engine {
namespace {

enum class TagKind : std::uint8_t { Color, Size, Bold, Italic };

struct Tag {
  TagKind kind;
  bool closing;
  std::size_t begin, end;  // [begin, end) in the text, including the brackets
  Color color;
  float size = 0.f;
  int match = -1;  // index of the matching tag, -1 when unmatched (shown as text)
};

// Accepts '#' plus six or eight digits. The view is not null-terminated, so it is copied into a
// zeroed buffer whose tenth byte always ends the string.
bool ParseHexColor(std::string_view v, Color& out) {
  if (v.size() != 7 && v.size() != 9) return false;
  std::array<char, 10> buf{};
  for (std::size_t i = 0; i < v.size(); ++i) buf[i] = v[i];
  return Color::TryParseHex(buf.data(), out);
}

// Reads the tag starting at text[i] == '<'; false when it is not a tag we know.
bool ReadTag(std::string_view text, std::size_t i, Tag& tag) {
  std::size_t close = text.find('>', i + 1);
  if (close == std::string_view::npos) return false;
  std::string_view body = text.substr(i + 1, close - i - 1);
  // A second '<' before the '>' means this one is plain text. In "a < <b>x</b>" the first '<' is
  // rejected here, and the scan goes on to find the <b>.
  if (body.find('<') != std::string_view::npos) return false;
  tag.begin = i;
  tag.end = close + 1;
  tag.closing = !body.empty() && body[0] == '/';
  if (tag.closing) {
    body.remove_prefix(1);
    if (body == "color")
      tag.kind = TagKind::Color;
    else if (body == "size")
      tag.kind = TagKind::Size;
    else if (body == "b")
      tag.kind = TagKind::Bold;
    else if (body == "i")
      tag.kind = TagKind::Italic;
    else
      return false;
    return true;
  }
  if (body == "b") {
    tag.kind = TagKind::Bold;
    return true;
  }
  if (body == "i") {
    tag.kind = TagKind::Italic;
    return true;
  }
  if (body.starts_with("color=")) {
    tag.kind = TagKind::Color;
    std::string_view v = body.substr(6);
    // Quotes are optional but must come as a pair; the length check stops a lone quote from
    // counting as both.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return ParseHexColor(v, tag.color);
  }
  if (body.starts_with("size=")) {
    tag.kind = TagKind::Size;
    std::string_view v = body.substr(5);
    if (v.empty()) return false;
    float value = 0.f;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The number must fill the whole value, so "12px" is rejected. Writing the test as !(value >
    // 0) also turns away NaN.
    if (ec != std::errc() || ptr != v.data() + v.size() || !(value > 0.f)) return false;
    tag.size = value;
    return true;
  }
  return false;
}

// Finds the tags and pairs them; the scratch vectors are reused across calls.
struct Scratch {
  std::vector<Tag> tags;
  std::vector<int> stack;
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<int> kinds;
};

Scratch& TagScratch() {
  static Scratch s;
  return s;
}

void FindTags(std::string_view text, Scratch& s) {
  s.tags.clear();
  s.stack.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    Tag tag{};
    if (!ReadTag(text, i, tag)) continue;
    s.tags.push_back(tag);
    // The loop's own increment then resumes just after the '>'.
    i = tag.end - 1;
  }
  // Pair closings with the innermost open tag of the same kind; a closing tag whose
  // kind is not the innermost open one is left unmatched (shown as text).
  for (int t = 0; t < static_cast<int>(s.tags.size()); ++t) {
    Tag& tag = s.tags[static_cast<std::size_t>(t)];
    if (!tag.closing) {
      s.stack.push_back(t);
      continue;
    }
    // Only the top of the stack is compared, so an unclosed inner tag blocks the outer one. In
    // "<b><i>x</b>" the top is Italic when </b> arrives, nothing pairs, and all three tags appear
    // as text.
    if (!s.stack.empty() && s.tags[static_cast<std::size_t>(s.stack.back())].kind == tag.kind) {
      tag.match = s.stack.back();
      s.tags[static_cast<std::size_t>(s.stack.back())].match = t;
      s.stack.pop_back();
    }
  }
}

}  // namespace

// Needs i < text.size(). Malformed input advances by a single byte, so decoding picks up again at
// the very next one and cannot swallow a '<' that starts a tag.
char32_t RichText::DecodeUtf8(std::string_view text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that cannot
  // start a character.
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra bytes.
  // For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = byte(i + static_cast<std::size_t>(k));
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void RichText::Parse(std::string_view text, bool rich, Color baseColor, float baseSize, bool baseBold,
                     std::vector<RichChar>& out) {
  out.clear();
  Scratch& s = TagScratch();
  if (rich) {
    FindTags(text, s);
  } else {
    // Tags left from an earlier call would otherwise be applied to this text.
    s.tags.clear();
  }
  s.colors.clear();
  s.sizes.clear();
  s.kinds.clear();
  Color color = baseColor;
  float size = baseSize;
  int bold = baseBold ? 1 : 0;
  std::size_t nextTag = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    // Tags are stored in text order, so one forward cursor is enough.
    if (nextTag < s.tags.size() && s.tags[nextTag].begin == i) {
      const Tag& tag = s.tags[nextTag++];
      if (tag.match >= 0) {
        switch (tag.kind) {
          case TagKind::Color:
            if (tag.closing) {
              // Only paired closings get here, so the opening tag has already pushed the value to
              // restore.
              color = s.colors.back();
              s.colors.pop_back();
            } else {
              s.colors.push_back(color);
              // The tag's colour replaces the base, keeping the text's own alpha product.
              color = Color(tag.color.r, tag.color.g, tag.color.b, tag.color.a * baseColor.a);
            }
            break;
          case TagKind::Size:
            if (tag.closing) {
              size = s.sizes.back();
              s.sizes.pop_back();
            } else {
              s.sizes.push_back(size);
              size = tag.size;
            }
            break;
          case TagKind::Bold:
            // Counting rather than toggling keeps nested bold right: with a bold base, <b> gives 2
            // and </b> returns to 1, still bold.
            bold += tag.closing ? -1 : 1;
            break;
          case TagKind::Italic:
            break;
        }
        i = tag.end;
        continue;
      }
      // Unmatched: fall through and show the '<' and what follows as text.
    }
    // Taken before DecodeUtf8 moves i past the character.
    std::uint32_t at = static_cast<std::uint32_t>(i);
    char32_t ch = DecodeUtf8(text, i);
    out.push_back(RichChar{ch, at, color, size, bold > 0});
  }
}

std::string RichText::StripTags(std::string_view text) {
  std::vector<RichChar> chars;
  Parse(text, true, Color::White(), 1.f, false, chars);
  std::string out;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    std::size_t begin = chars[k].sourceIndex;
    std::size_t i = begin;
    // Decoding again only measures the character's length in bytes. The original bytes are copied,
    // so a malformed byte survives as it was instead of becoming U+FFFD.
    DecodeUtf8(text, i);
    out.append(text.substr(begin, i - begin));
  }
  return out;
}

}  // namespace Engine
