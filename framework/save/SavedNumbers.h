// SavedNumbers: whole numbers read back from a save section. JSON keeps a number as a
// signed or unsigned 64-bit integer or as a double, and a save may have been edited:
// 1e20 for a level index, a count beyond 32 bits. Such a value must read as missing
// (the owner's default), never go through an unchecked cast (a double out of range cast
// to an integer is undefined behaviour; a wide integer would be cut to its low bits).
#pragma once
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/util/Number.h"

namespace Tessera {

// The value as a whole number in [min, max]; nullopt (with the reason) for a value out of
// range, a fraction or anything that is not a number. 4.0 reads as 4.
std::optional<std::int64_t> SavedInteger(const nlohmann::ordered_json& value, std::int64_t min, std::int64_t max,
                                         Engine::Number::Error* error = nullptr);

template <class T>
std::optional<T> SavedInteger(const nlohmann::ordered_json& value, Engine::Number::Error* error = nullptr) {
  static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
  auto v = SavedInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), error);
  if (!v) return std::nullopt;
  return static_cast<T>(*v);
}

// Member key of a section read as a T. Missing or not a number: fallback, silently (a
// missing number is an ordinary default). A number that does not fit: fallback, with one
// warning "<owner> LoadSave | "key" <value> is <reason>; it reads as <fallback>".
std::int64_t SavedMember(const nlohmann::ordered_json& section, const char* key, std::int64_t min,
                         std::int64_t max, std::int64_t fallback, const char* owner);

template <class T>
T SavedMember(const nlohmann::ordered_json& section, const char* key, T fallback, const char* owner) {
  static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
  return static_cast<T>(
      SavedMember(section, key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), fallback, owner));
}

}  // namespace Tessera
