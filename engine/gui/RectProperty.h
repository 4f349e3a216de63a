// RectProperty: one number of a RectTransform that animations drive (keyframe
// clips of the Animator, UI animations), read and written in one place so that
// both mean the same by "x" or "width".
#pragma once

namespace Engine {

class RectTransform;

enum class RectProperty {
  PositionX,  // anchored position
  PositionY,
  Scale,  // x and y together
  ScaleX,
  ScaleY,
  RotationZ,  // degrees, counter-clockwise
  Width,      // size delta
  Height,
};

float ReadRectProperty(const RectTransform& rect, RectProperty property);
// Sets the one property and leaves the others of the rectangle as they are.
void WriteRectProperty(RectTransform& rect, RectProperty property, float value);

}  // namespace Engine
