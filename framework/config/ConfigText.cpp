#include "framework/config/ConfigText.h"

#include <cassert>

#include "engine/util/Utf16.h"

#ifndef QUILLET_CONFIG_KEY
#error "QUILLET_CONFIG_KEY must be defined by the build (see CMakeLists.txt)"
#endif

namespace {

// UTF-16 code units of a UTF-8 literal: one per lead byte, two for four-byte forms.
constexpr std::size_t Utf16Units(const char* text) {
  std::size_t units = 0;
  for (const char* p = text; *p; ++p) {
    const auto b = static_cast<unsigned char>(*p);
    if ((b & 0xC0) != 0x80) ++units;
    if (b >= 0xF0) ++units;
  }
  return units;
}
static_assert(Utf16Units(QUILLET_CONFIG_KEY) == ConfigText::KEY_LENGTH,
              "QUILLET_CONFIG_KEY must be 8 characters");

constexpr char16_t BOM = 0xFEFF;


void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

const std::u16string& ConfigText::BuildKey() {
  static const std::u16string key = DecodeUtf8(QUILLET_CONFIG_KEY, false).value_or(u"");
  assert(key.size() == KEY_LENGTH);
  return key;
}

std::optional<std::u16string> ConfigText::DecodeUtf8(std::string_view bytes, bool allowLoneSurrogates,
                                                     std::string* error) {
  return Engine::Utf16::FromUtf8(bytes, Engine::Utf16::OnMalformed::Fail, allowLoneSurrogates, error);
}

std::string ConfigText::EncodeUtf8(std::u16string_view units) { return Engine::Utf16::ToUtf8(units); }

bool ConfigText::IsWhiteSpace(char16_t u) {
  return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
         (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
         u == 0x3000;
}

std::u16string_view ConfigText::Trim(std::u16string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

void ConfigText::Xor(std::u16string& text, std::u16string_view key) {
  assert(key.size() == KEY_LENGTH);
  if (key.empty()) return;
  for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
}

std::optional<std::string> ConfigText::Unscramble(std::string_view stored, std::u16string_view key,
                                                  std::string* error) {
  auto units = DecodeUtf8(stored, true, error);
  if (!units) return std::nullopt;
  std::u16string_view view = *units;
  if (!view.empty() && view.front() == BOM) view.remove_prefix(1);
  std::u16string text(Trim(view));
  Xor(text, key);
  return EncodeUtf8(text);
}

std::optional<std::string> ConfigText::Scramble(std::string_view text, std::u16string_view key,
                                                std::string* error) {
  std::string reason;
  auto units = DecodeUtf8(text, false, &reason);
  if (!units) {
    SetError(error, "the text is " + reason);
    return std::nullopt;
  }
  Xor(*units, key);
  std::string stored = EncodeUtf8(*units);
  // Reading trims the scrambled text, so a scrambled end that is white space (or a
  // first character that looks like a byte order mark) would be lost.
  auto back = Unscramble(stored, key);
  if (!back || *back != text) {
    const bool atStart = !units->empty() && (IsWhiteSpace(units->front()) || units->front() == BOM);
    SetError(error, std::string("the ") + (atStart ? "first" : "last") +
                        " character scrambles to white space that reading would trim; change the text "
                        "at that end (for example add or remove a line break)");
    return std::nullopt;
  }
  return stored;
}
