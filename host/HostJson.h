// HostJson: reading the JSON texts the host sends (switches, rows, answers). Each
// reader throws HostJsonError with a short reason naming the key, so a caller wraps a
// whole record in one try and keeps its previous values when any key is bad.
//
// Numbers may come as JSON numbers or as numeric text ("6", "12.50"); text that is not
// wholly a number, a fraction where a whole number is wanted and values outside 32 bits
// are errors, never cast.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace HostJson {

class HostJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text as a JSON object (or array); anything else throws.
nlohmann::json ParseObject(const std::string& text);
nlohmann::json ParseArray(const std::string& text);

// A required whole number in 32 bits.
std::int32_t Int32(const nlohmann::json& object, const char* key);
// The same, or fallback when the key is absent (null counts as absent).
std::int32_t Int32Or(const nlohmann::json& object, const char* key, std::int32_t fallback);
// A required whole number in 64 bits (server times in milliseconds).
std::int64_t Int64(const nlohmann::json& object, const char* key);
// A required number as a 32-bit float.
float Float(const nlohmann::json& object, const char* key);
// A required text; a number is given as its JSON text.
std::string Text(const nlohmann::json& object, const char* key);
// A required switch: on only when its text is exactly "1" (the string "1" or the
// whole number 1); "true", "01" and every other value are off.
bool SwitchOn(const nlohmann::json& object, const char* key);

}  // namespace HostJson
