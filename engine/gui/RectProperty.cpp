/*
 * Maps each animated property to the matching getter and setter of RectTransform. Writes go
 * through the setters, so an unchanged value costs no recomputation and a changed one marks the
 * subtree dirty.
 */
#include "engine/gui/RectProperty.h"

#include "engine/gui/RectTransform.h"

namespace Engine {

float ReadRectProperty(const RectTransform& r, RectProperty property) {
  switch (property) {
    case RectProperty::PositionX:
      return r.AnchoredPosition().x;
    case RectProperty::PositionY:
      return r.AnchoredPosition().y;
    case RectProperty::Scale:
    // The combined scale is read from x alone. With a scale of (2, 3) it reads 2, and writing that
    // 2 back makes the scale (2, 2).
    case RectProperty::ScaleX:
      return r.LocalScale().x;
    case RectProperty::ScaleY:
      return r.LocalScale().y;
    case RectProperty::RotationZ:
      return r.LocalRotationZ();
    case RectProperty::Width:
      return r.SizeDelta().x;
    case RectProperty::Height:
      return r.SizeDelta().y;
  }
  return 0.f;
}

void WriteRectProperty(RectTransform& r, RectProperty property, float v) {
  // Vector setters take all components at once, so the ones not being driven are read back and
  // passed along unchanged.
  switch (property) {
    case RectProperty::PositionX:
      r.SetAnchoredPosition({v, r.AnchoredPosition().y});
      break;
    case RectProperty::PositionY:
      r.SetAnchoredPosition({r.AnchoredPosition().x, v});
      break;
    case RectProperty::Scale:
      r.SetLocalScale(Vector3(v, v, r.LocalScale().z));
      break;
    case RectProperty::ScaleX:
      r.SetLocalScale(Vector3(v, r.LocalScale().y, r.LocalScale().z));
      break;
    case RectProperty::ScaleY:
      r.SetLocalScale(Vector3(r.LocalScale().x, v, r.LocalScale().z));
      break;
    case RectProperty::RotationZ:
      r.SetLocalRotationZ(v);
      break;
    case RectProperty::Width:
      r.SetSizeDelta({v, r.SizeDelta().y});
      break;
    case RectProperty::Height:
      r.SetSizeDelta({r.SizeDelta().x, v});
      break;
  }
}

}  // namespace Engine
