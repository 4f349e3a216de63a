/*
 * Works out a root canvas's scale from the screen size at each call, keeping no result, so a
 * resized screen takes effect at the next call.
 */
#include "engine/gui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/gui/Screen.h"

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen, Vector2 reference, float match) {
  // Sizes that are not positive have no usable logarithm, so the scale falls back to 1.
  if (reference.x <= 0.f || reference.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
  float m = std::clamp(match, 0.f, 1.f);
  float logW = std::log2(screen.x / reference.x);
  float logH = std::log2(screen.y / reference.y);
  // With the screen twice the reference width, the same height and match 0.5, the logs are 1 and
  // 0, and the scale is 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * m);
}

float CanvasScaler::ComputeScaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
  return ScaleFor(Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())),
                  referenceResolution, matchWidthOrHeight);
}

void CanvasScaler::Configure(const nlohmann::json& fields) {
  Json::ReadEnum(fields, "scaleMode", scaleMode, {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
  Json::Read(fields, "referenceResolution", referenceResolution);
  Json::Read(fields, "matchWidthOrHeight", matchWidthOrHeight);
  Json::Read(fields, "scaleFactor", scaleFactor);
}

}  // namespace Engine
