/*
 * Converts between world units and screen pixels with a single scale taken from the screen height,
 * placing the camera's position at the screen's centre. The two conversions undo each other.
 */
#include "engine/gui/Camera.h"

#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/gui/Screen.h"

namespace Engine {

float Camera::PixelsPerUnit() const {
  // The floor keeps a zero or negative size from dividing by zero.
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(Screen::Height()) / (2.f * size);
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
  Vector2 half(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
  return (world - position) * PixelsPerUnit() + half;
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector2 half(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
  return (screen - half) / PixelsPerUnit() + position;
}

void Camera::Configure(const nlohmann::json& fields) {
  Json::Read(fields, "position", position);
  Json::Read(fields, "orthographicSize", orthographicSize);
}

}  // namespace Engine
