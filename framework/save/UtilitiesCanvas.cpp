// The canvas helpers of Utilities (the rest of the class is in Utilities.cpp).
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "framework/save/Utilities.h"

namespace Tessera {
namespace {
// Offset of a rectangle's pivot from its own rectangle's origin corner; zero for every
// rectangle, since the own rectangle starts at minus pivot times size.
Engine::Vector2 PivotOffset(const Engine::RectTransform& r) {
  const Engine::RectF& rect = r.GetRect();
  return {rect.width * r.Pivot().x + rect.x, rect.height * r.Pivot().y + rect.y};
}
}  // namespace

Engine::Canvas* Utilities::GetCanvas(const Engine::RectTransform& transform) {
  return Engine::Canvas::GetCanvas(transform.Owner());
}

Engine::Camera* Utilities::GetCanvasCamera(const Engine::RectTransform& canvasChild) {
  return Engine::Canvas::GetCanvasCamera(canvasChild.Owner());
}

Engine::Vector2 Utilities::SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to,
                                                 const Engine::Camera* camera) {
  Engine::Vector2 screen = Engine::RectUtility::WorldToScreenPoint(camera, from.Position()) + PivotOffset(from);
  Engine::Vector2 local;
  Engine::RectUtility::ScreenPointToLocalPointInRectangle(to, screen, camera, local);
  return local - PivotOffset(to);
}

}  // namespace Tessera
