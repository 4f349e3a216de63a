#include "framework/save/Utilities.h"

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace Tessera {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// UTF-8 to UTF-16 code units. Three-byte encodings of surrogates (which our own
// EncryptDecrypt writes) decode to that single unit; malformed bytes become U+FFFD.
void DecodeUtf8(std::string_view text, std::u16string& out) {
  out.clear();
  out.reserve(text.size());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    char32_t cp = kReplacement;
    std::size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF && i + 1 < n && IsContinuation(text[i + 1])) {
      cp = (char32_t(c & 0x1F) << 6) | (text[i + 1] & 0x3F);
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF && i + 2 < n && IsContinuation(text[i + 1]) &&
               IsContinuation(text[i + 2])) {
      cp = (char32_t(c & 0x0F) << 12) | (char32_t(text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
      len = 3;
      if (cp < 0x800) cp = kReplacement;  // overlong
    } else if (c >= 0xF0 && c <= 0xF4 && i + 3 < n && IsContinuation(text[i + 1]) &&
               IsContinuation(text[i + 2]) && IsContinuation(text[i + 3])) {
      cp = (char32_t(c & 0x07) << 18) | (char32_t(text[i + 1] & 0x3F) << 12) |
           (char32_t(text[i + 2] & 0x3F) << 6) | (text[i + 3] & 0x3F);
      len = 4;
      if (cp < 0x10000 || cp > 0x10FFFF) cp = kReplacement;
    }
    i += len;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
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

// UTF-16 to UTF-8; a surrogate pair becomes one 4-byte character, a lone surrogate
// its own 3-byte sequence (DecodeUtf8 reads it back as the same unit).
std::string EncodeUtf8(const std::u16string& units) {
  std::string out;
  out.reserve(units.size() * 3);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      AppendUtf8(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00), out);
      ++i;
    } else {
      AppendUtf8(u, out);
    }
  }
  return out;
}

}  // namespace

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
  // The library's compact form escapes strings; invalid UTF-8 becomes U+FFFD
  // instead of throwing halfway through a save.
  std::string text = data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (!addQuoteEscapes) return text;
  std::string escaped;
  escaped.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    if (c == '"' || c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

std::string Utilities::EncryptDecrypt(std::string_view inText, int key) {
  const auto mask = static_cast<char16_t>(static_cast<std::uint32_t>(key) & 0xFFFFu);
  std::u16string units;
  DecodeUtf8(inText, units);
  for (char16_t& u : units) u = static_cast<char16_t>(u ^ mask);
  return EncodeUtf8(units);
}

double Utilities::SystemTimeInMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Tessera
