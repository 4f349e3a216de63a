// JsonFields: the checked readers of configured fields (components in templates and
// scenes, the node builder itself). Each Read leaves the value untouched when the key
// is absent, and logs a warning naming the key (and keeps the default) when the value
// has the wrong shape; numbers outside the range of the type count as the wrong shape.
// Nothing here throws, whatever the JSON holds.
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; vectors are [x, y].
//
// A FieldContext names where the fields come from ("template \"UI/Toast\": Text on
// 'Toast/Content'"); while one lives, every warning starts with it.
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
// A JSON number that fits a float (finite, within its range); false for anything else.
bool ToFloat(const nlohmann::json& value, float& out);
// Logs the usual wrong-shape warning for a field read by hand; returns false.
bool Bad(const char* key, const char* expected);

class FieldContext {
 public:
  explicit FieldContext(std::string where);
  ~FieldContext();
  FieldContext(const FieldContext&) = delete;
  FieldContext& operator=(const FieldContext&) = delete;

 private:
  std::string m_where;
  const FieldContext* m_outer;
  friend bool Bad(const char*, const char*);
  friend bool ReadEnum(const nlohmann::json&, const char*, int&,
                       std::initializer_list<std::pair<const char*, int>>);
};

}  // namespace Engine::Json
