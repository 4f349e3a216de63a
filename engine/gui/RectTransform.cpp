#include "engine/gui/RectTransform.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {
void ReadVec2(const nlohmann::json& j, const char* key, Vector2& out) {
  auto it = j.find(key);
  if (it != j.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
  }
}
}  // namespace

void RectTransform::ReadJson(const nlohmann::json& rect) {
  if (!rect.is_object()) return;
  ReadVec2(rect, "anchorMin", anchorMin);
  ReadVec2(rect, "anchorMax", anchorMax);
  ReadVec2(rect, "pivot", pivot);
  ReadVec2(rect, "sizeDelta", sizeDelta);
  ReadVec2(rect, "anchoredPosition", anchoredPosition);
  auto s = rect.find("localScale");
  if (s != rect.end()) {
    if (s->is_number()) {
      float v = s->get<float>();
      localScale = Vector3(v, v, v);
    } else if (s->is_array() && s->size() >= 2) {
      localScale = Vector3((*s)[0].get<float>(), (*s)[1].get<float>(), s->size() > 2 ? (*s)[2].get<float>() : 1.f);
    }
  }
  auto r = rect.find("rotation");
  if (r != rect.end() && r->is_number()) localRotationZ = r->get<float>();
}

void RectTransform::CopyFrom(const RectTransform& other) {
  anchorMin = other.anchorMin;
  anchorMax = other.anchorMax;
  pivot = other.pivot;
  sizeDelta = other.sizeDelta;
  anchoredPosition = other.anchoredPosition;
  localScale = other.localScale;
  localRotationZ = other.localRotationZ;
}

}  // namespace Engine
