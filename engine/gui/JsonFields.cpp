#include "engine/gui/JsonFields.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine::Json {
namespace {
const nlohmann::json* Find(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}
bool Bad(const char* key, const char* expected) {
  Log::Warning(Log::Format("field \"", key, "\" should be ", expected, "; the default is kept"));
  return false;
}
}  // namespace

bool Read(const nlohmann::json& j, const char* key, float& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  if (!v->is_number()) return Bad(key, "a number");
  out = v->get<float>();
  return true;
}

bool Read(const nlohmann::json& j, const char* key, int& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  if (!v->is_number()) return Bad(key, "a whole number");
  out = v->is_number_integer() ? v->get<int>() : static_cast<int>(v->get<double>());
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
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
    return Bad(key, "[x, y]");
  }
  out = Vector2((*v)[0].get<float>(), (*v)[1].get<float>());
  return true;
}

bool Read(const nlohmann::json& j, const char* key, Vector3& out) {
  const auto* v = Find(j, key);
  if (!v) return false;
  if (!v->is_array() || v->size() < 2 || v->size() > 3) return Bad(key, "[x, y, z]");
  for (const auto& e : *v) {
    if (!e.is_number()) return Bad(key, "[x, y, z]");
  }
  out = Vector3((*v)[0].get<float>(), (*v)[1].get<float>(), v->size() > 2 ? (*v)[2].get<float>() : 1.f);
  return true;
}

bool ParseColor(const nlohmann::json& value, Color& out) {
  if (value.is_string()) return Color::TryParseHex(value.get_ref<const std::string&>().c_str(), out);
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return false;
      c[i] = value[i].get<float>();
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
  if (v->is_number()) {
    for (int i = 0; i < 4; ++i) out[i] = v->get<float>();
    return true;
  }
  if (!v->is_array() || v->size() != 4) return Bad(key, "[left, right, top, bottom]");
  for (int i = 0; i < 4; ++i) {
    if (!(*v)[static_cast<std::size_t>(i)].is_number()) return Bad(key, "[left, right, top, bottom]");
  }
  for (int i = 0; i < 4; ++i) out[i] = (*v)[static_cast<std::size_t>(i)].get<float>();
  return true;
}

bool ReadEnum(const nlohmann::json& j, const char* key, int& out,
              std::initializer_list<std::pair<const char*, int>> names) {
  const auto* v = Find(j, key);
  if (!v) return false;
  if (v->is_number_integer()) {
    int n = v->get<int>();
    for (const auto& [name, value] : names) {
      if (value == n) {
        out = n;
        return true;
      }
    }
    return Bad(key, "one of the listed values");
  }
  if (v->is_string()) {
    const auto& s = v->get_ref<const std::string&>();
    for (const auto& [name, value] : names) {
      if (s == name) {
        out = value;
        return true;
      }
    }
  }
  std::string list;
  for (const auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
  Log::Warning(Log::Format("field \"", key, "\" should be one of ", list, "; the default is kept"));
  return false;
}

}  // namespace Engine::Json
