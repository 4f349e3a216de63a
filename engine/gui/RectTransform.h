// RectTransform: the rectangle of a UI scene object, placed in its parent's rectangle
// by anchors, pivot, size delta and anchored position (units: reference-resolution
// pixels, y up). Every scene object owns exactly one; objects that draw nothing just
// leave it at its defaults. The layout arithmetic lives in RectTransform.cpp.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

class RectTransform {
 public:
  explicit RectTransform(SceneObject* owner) : m_owner(owner) {}

  SceneObject* Owner() const { return m_owner; }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.f, 100.f};
  Vector2 anchoredPosition{0.f, 0.f};
  Vector3 localScale{1.f, 1.f, 1.f};
  float localRotationZ = 0.f;  // degrees, counter-clockwise

  // Reads "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition",
  // "localScale", "rotation" (each optional) from a template or scene node's "rect".
  void ReadJson(const nlohmann::json& rect);
  void CopyFrom(const RectTransform& other);

 private:
  SceneObject* m_owner;
};

}  // namespace Engine
