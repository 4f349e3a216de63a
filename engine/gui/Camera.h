// Camera: a simple orthographic 2D camera for canvases drawn through a camera (and
// world-space canvases). It looks at `position` (world units) and shows
// 2 * orthographicSize world units from the bottom to the top of the screen.
// Screen positions are pixels from the bottom-left corner (see Screen).
#pragma once
#include "engine/core/Math.h"
#include "engine/gui/Screen.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera : public Component {
 public:
  Camera() { SetReceivesUpdates(false); }

  Vector2 position{0.f, 0.f};
  // By default a world unit is a pixel of the reference screen.
  float orthographicSize = static_cast<float>(REFERENCE_HEIGHT) / 2.f;

  // Screen pixels per world unit at the current screen height.
  float PixelsPerUnit() const;
  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector2 ScreenToWorldPoint(Vector2 screen) const;

  // "position": [x, y], "orthographicSize": n
  void Configure(const nlohmann::json& fields) override;
};

}  // namespace Engine
