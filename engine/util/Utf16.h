// Utf16: UTF-8 text to UTF-16 code units and back, for the formats that scramble text
// unit by unit (the save file and the data tables). Encoding writes a lone surrogate
// as its own three-byte form (the generalised form of UTF-8), so a unit sequence that
// scrambling produced always survives the round trip.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Utf16 {
 public:
  enum class OnMalformed {
    Fail,     // nullopt, with error naming the byte
    Replace,  // the bad bytes become U+FFFD, as a platform text decoder does
  };

  // allowLoneSurrogates: accept three-byte forms of surrogates (what ToUtf8 writes).
  static std::optional<std::u16string> FromUtf8(std::string_view bytes, OnMalformed onMalformed,
                                                bool allowLoneSurrogates, std::string* error = nullptr);
  static std::string ToUtf8(std::u16string_view units);

  static bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
  static bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
};

}  // namespace Engine
