/*
 * Looks up one key in a JSON object, checks the value's type and range, and hands it over
 * converted. A false result means either an absent key, which is silent, or a bad value, which is
 * logged. Number and vector readers convert into locals first, so a value that fails halfway
 * leaves the caller's default whole. Warnings take their prefix from g_context, the head of a
 * chain of FieldContext objects.
 */
#include "engine/gui/JsonFields.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine::Json {
namespace {

// The innermost living context, or null when there is none, in which case warnings carry no
// prefix.
const FieldContext* g_context = nullptr;

// Anything but an object counts as having no keys. The result points into j, so it must not
// outlive it.
const nlohmann::json* Find(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// A JSON number as a whole number in int range; fractions are cut off as before.
bool ToInt(const nlohmann::json& v, int& out) {
  if (!v.is_number()) return false;
  // Every JSON number is compared as a double first: casting one that is out of
  // range is undefined behaviour.
  const double d = v.get<double>();
  // INT_MAX + 1 is exact as a double, so testing below it still admits 2147483647.5, which is cut
  // to INT_MAX.
  if (!std::isfinite(d) || d < static_cast<double>(INT_MIN) || d >= static_cast<double>(INT_MAX) + 1.0)
    return false;
  // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
  out = v.is_number_integer() ? static_cast<int>(v.get<std::int64_t>()) : static_cast<int>(d);
  return true;
}

}  // namespace

// Contexts nest like a stack: each keeps the previous one and its destructor puts it back, so they
// must be destroyed in reverse order of creation.
FieldContext::FieldContext(std::string where) : m_where(std::move(where)), m_outer(g_context) {
  g_context = this;
}

FieldContext::~FieldContext() {
  g_context = m_outer;
}

bool Bad(const char* key, const char* expected) {
  Log::Warning(Log::Format(g_context ? g_context->m_where + ": " : std::string(), "field \"", key,
                           "\" should be ", expected, "; the default is kept"));
  return false;
}

bool ToFloat(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  // A double such as 1e39 is finite but beyond a float, so it is refused before the cast.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(d);
  return true;
}

bool Read(const nlohmann::json& j, const char* key, float& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  float f = 0.f;
  if (!ToFloat(*v, f)) return Bad(key, "a number");
  out = f;
  return true;
}

bool Read(const nlohmann::json& j, const char* key, int& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  int n = 0;
  if (!ToInt(*v, n)) return Bad(key, "a whole number");
  out = n;
  return true;
}

bool Read(const nlohmann::json& j, const char* key, bool& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  if (!v->is_boolean()) return Bad(key, "true or false");
  out = v->get<bool>();
  return true;
}

bool Read(const nlohmann::json& j, const char* key, std::string& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  if (!v->is_string()) return Bad(key, "a string");
  out = v->get<std::string>();
  return true;
}

bool Read(const nlohmann::json& j, const char* key, Vector2& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  Vector2 p;
  // The size is tested before indexing, since reading past the end of a const array is undefined.
  // In [1, "x"] the first number reaches only p.
  if (!v->is_array() || v->size() != 2 || !ToFloat((*v)[0], p.x) || !ToFloat((*v)[1], p.y)) {
    return Bad(key, "[x, y]");
  }
  out = p;
  return true;
}

bool Read(const nlohmann::json& j, const char* key, Vector3& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  if (!v->is_array() || v->size() < 2 || v->size() > 3) return Bad(key, "[x, y, z]");
  // The third number is optional: [2, 3] gives (2, 3, 1).
  float c[3] = {0.f, 0.f, 1.f};
  for (std::size_t i = 0; i < v->size(); ++i) {
    if (!ToFloat((*v)[i], c[i])) return Bad(key, "[x, y, z]");
  }
  out = Vector3(c[0], c[1], c[2]);
  return true;
}

// Logs nothing itself; the Color reader adds the warning. Array components are not clamped to
// 0..1.
bool ParseColor(const nlohmann::json& value, Color& out) {
  if (value.is_string()) return Color::TryParseHex(value.get_ref<const std::string&>().c_str(), out);
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Alpha starts at 1, so [1, 0, 0] is opaque red.
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!ToFloat(value[i], c[i])) return false;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
  }
  return false;
}

bool Read(const nlohmann::json& j, const char* key, Color& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  if (!ParseColor(*v, out)) return Bad(key, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
  return true;
}

bool ReadFour(const nlohmann::json& j, const char* key, float out[4]) {
  const auto* v = Find(j, key);
  if (!v) return false;
  float f[4] = {0.f, 0.f, 0.f, 0.f};
  // A single number applies to all four sides: 8 gives 8, 8, 8, 8.
  if (v->is_number()) {
    if (!ToFloat(*v, f[0])) return Bad(key, "[left, right, top, bottom]");
    for (int i = 0; i < 4; ++i) out[i] = f[0];
    return true;
  }
  if (!v->is_array() || v->size() != 4) return Bad(key, "[left, right, top, bottom]");
  for (std::size_t i = 0; i < 4; ++i) {
    if (!ToFloat((*v)[i], f[i])) return Bad(key, "[left, right, top, bottom]");
  }
  // Copied only once all four have passed, so a bad last entry changes nothing.
  for (int i = 0; i < 4; ++i) out[i] = f[i];
  return true;
}

bool ReadEnum(const nlohmann::json& j, const char* key, int& out,
              std::initializer_list<std::pair<const char*, int>> names) {
  const auto* v = Find(j, key);
  if (!v) return false;
  // A number must match a listed value, which keeps the template overload from casting an unlisted
  // one into the enum. 2.0 is not stored as an integer, so it falls through to the warning below.
  if (v->is_number_integer()) {
    int n = 0;
    if (ToInt(*v, n)) {
      for (const auto& [name, value] : names) {
        if (value == n) {
          out = n;
          return true;
        }
      }
    }
    return Bad(key, "one of the listed values");
  }
  if (v->is_string()) {
    const auto& s = v->get_ref<const std::string&>();
    // Names must match exactly, including case.
    for (const auto& [name, value] : names) {
      if (s == name) {
        out = value;
        return true;
      }
    }
  }
  std::string list;
  for (const auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
  Log::Warning(Log::Format(g_context ? g_context->m_where + ": " : std::string(), "field \"", key,
                           "\" should be one of ", list, "; the default is kept"));
  return false;
}

}  // namespace Engine::Json
