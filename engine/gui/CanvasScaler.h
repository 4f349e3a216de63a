// CanvasScaler: how many screen pixels one UI unit takes on a root canvas.
// ScaleWithScreenSize (the default) maps the reference resolution (by default
// REFERENCE_WIDTH x REFERENCE_HEIGHT) onto the screen, blending between fitting
// the width (match 0) and fitting the height (match 1) in log space:
//   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match)
// ConstantPixelSize uses `scaleFactor` as it is.
#pragma once
#include "engine/core/Math.h"
#include "engine/gui/Screen.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Component {
 public:
  CanvasScaler() { SetReceivesUpdates(false); }

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{static_cast<float>(REFERENCE_WIDTH), static_cast<float>(REFERENCE_HEIGHT)};
  float matchWidthOrHeight = 0.f;
  float scaleFactor = 1.f;

  // For the current screen size.
  float ComputeScaleFactor() const;
  static float ScaleFor(Vector2 screen, Vector2 reference, float match);

  // "scaleMode", "referenceResolution": [w, h], "matchWidthOrHeight", "scaleFactor"
  void Configure(const nlohmann::json& fields) override;
};

}  // namespace Engine
