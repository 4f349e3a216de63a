// JsonFields: reading a component's configured fields from its template node.
// Each Read leaves the value untouched when the key is absent, and logs a warning
// naming the key (and keeps the default) when the value has the wrong shape.
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; vectors are [x, y].
#pragma once
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace Engine::Json {

bool Read(const nlohmann::json& j, const char* key, float& out);
bool Read(const nlohmann::json& j, const char* key, int& out);
bool Read(const nlohmann::json& j, const char* key, bool& out);
bool Read(const nlohmann::json& j, const char* key, std::string& out);
bool Read(const nlohmann::json& j, const char* key, Vector2& out);
bool Read(const nlohmann::json& j, const char* key, Vector3& out);
bool Read(const nlohmann::json& j, const char* key, Color& out);
// Four numbers [left, right, top, bottom] (layout padding, sprite borders).
bool ReadFour(const nlohmann::json& j, const char* key, float out[4]);
// An enumeration written by name ("UpperLeft") or by number.
bool ReadEnum(const nlohmann::json& j, const char* key, int& out,
              std::initializer_list<std::pair<const char*, int>> names);
template <class E>
bool ReadEnum(const nlohmann::json& j, const char* key, E& out,
              std::initializer_list<std::pair<const char*, int>> names) {
  int v = static_cast<int>(out);
  if (!ReadEnum(j, key, v, names)) return false;
  out = static_cast<E>(v);
  return true;
}
bool ParseColor(const nlohmann::json& value, Color& out);

}  // namespace Engine::Json
