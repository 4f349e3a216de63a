/*
 * Converts between UTF-8 bytes and UTF-16 units by way of single code points. FromUtf8 decodes and
 * checks one sequence at a time, then hands the result to AppendUnits; ToUtf8 joins surrogate
 * pairs and hands each code point to AppendUtf8. The two append helpers check nothing, so their
 * callers must pass a value no greater than 0x10FFFF.
 */
#include "engine/util/Utf16.h"

namespace Engine {
namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

void AppendUnits(char32_t cp, std::u16string& out) {
  // Above the 16-bit range the 20 bits left after the subtraction are split in two halves: 0x1F600
  // becomes 0xF600, whose upper bits 0x3D give D83D and lower bits 0x200 give DE00.
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}
}  // namespace

std::optional<std::u16string> Utf16::FromUtf8(std::string_view bytes, OnMalformed onMalformed,
                                              bool allowLoneSurrogates, std::string* error) {
  std::u16string out;
  // An upper bound: a sequence of one to three bytes gives one unit, four bytes give two, and a
  // replaced byte gives one.
  out.reserve(bytes.size());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  while (i < n) {
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    const char* fault = nullptr;
    std::size_t length = 1;
    char32_t cp = 0;
    // C0 and C1 could only start overlong forms, and leads from F5 up would pass 0x10FFFF, so both
    // ranges end in the bad lead branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      length = 2;
      cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      length = 3;
      cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      length = 4;
      cp = b0 & 0x07;
    } else {
      fault = "bad lead byte";
    }
    // Must come before the loop, which reads the continuation bytes without a bounds test of its
    // own.
    if (!fault && n - i < length) fault = "truncated sequence";
    for (std::size_t k = 1; !fault && k < length; ++k) {
      const unsigned char b = byte(i + k);
      if ((b & 0xC0) != 0x80) {
        fault = "missing continuation byte";
      } else {
        cp = (cp << 6) | (b & 0x3F);
      }
    }
    // Refuses a value that a shorter form could hold: E0 80 80 decodes to 0, below 0x800. Two-byte
    // forms need no test, since a lead of C2 already gives at least 0x80.
    if (!fault && ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)))) {
      fault = "overlong or out of range";
    }
    if (!fault && !allowLoneSurrogates && (IsHighSurrogate(cp) || IsLowSurrogate(cp))) fault = "surrogate";
    if (fault) {
      if (onMalformed == OnMalformed::Fail) {
        if (error) *error = "not valid UTF-8 at byte " + std::to_string(i) + " (" + fault + ")";
        return std::nullopt;
      }
      // One replacement character per bad lead byte; resynchronise on the next byte.
      out.push_back(static_cast<char16_t>(REPLACEMENT));
      ++i;
      continue;
    }
    AppendUnits(cp, out);
    i += length;
  }
  return out;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size() * 3 / 2 + 4);
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    // A high surrogate followed by a low one is one character; any other surrogate
    // stands alone and is written as its own three-byte form.
    if (IsHighSurrogate(cp) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(cp, out);
  }
  return out;
}

}  // namespace Engine
