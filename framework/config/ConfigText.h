// ConfigText: the stored form of a configuration table file.
//
// A table file holds the table's JSON text with every UTF-16 code unit XOR-ed with the
// code unit at the same position (mod 8) of an 8-character key, written as UTF-8.
// Reading decodes the bytes, trims white space at both ends of the still scrambled
// text, then unscrambles. XOR can turn a character into a control character (even NUL)
// or, with a key beyond ASCII, into a lone surrogate, which strict UTF-8 cannot hold;
// the file therefore uses the generalised UTF-8 that also encodes lone surrogates as
// three bytes (the form known as WTF-8). Files of ordinary text under an ASCII key are
// plain UTF-8. Every code unit round-trips. See docs/content-formats.md.
//
// Stateless functions; they never throw and report a bad input as nullopt plus a reason.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class ConfigText {
 public:
  static constexpr std::size_t KEY_LENGTH = 8;

  // The build's scrambling key (QUILLET_CONFIG_KEY), as UTF-16 code units.
  static const std::u16string& BuildKey();

  // Stored bytes -> JSON text (UTF-8). A leading UTF-8 byte order mark is skipped.
  static std::optional<std::string> Unscramble(std::string_view stored, std::u16string_view key,
                                               std::string* error = nullptr);
  // JSON text (strict UTF-8) -> stored bytes. Fails when the result would not read back
  // to the same text, i.e. when a scrambled end is white space that reading trims.
  static std::optional<std::string> Scramble(std::string_view text, std::u16string_view key,
                                             std::string* error = nullptr);

  // The pieces, for tests and tools.
  // Generalised UTF-8 (lone surrogates allowed, nothing else that is ill-formed).
  static std::optional<std::u16string> DecodeUtf8(std::string_view bytes, bool allowLoneSurrogates,
                                                  std::string* error = nullptr);
  static std::string EncodeUtf8(std::u16string_view units);
  // White space as the trimming of the reader sees it (Unicode White_Space in the BMP).
  static bool IsWhiteSpace(char16_t unit);
  static std::u16string_view Trim(std::u16string_view text);
  static void Xor(std::u16string& text, std::u16string_view key);
};
