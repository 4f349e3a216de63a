// Graphic: base of everything a canvas draws (Image, Text, and graphics that draw
// nothing but still catch the pointer). One graphic per scene object. It has a
// colour, a tint that selectables (buttons) cross-fade, a grey switch (the "grey
// material": drawn as luminance), and whether it is a raycast target.
//
// The UI system walks each canvas in hierarchy order every frame and calls Draw on
// the graphics of active objects with a DrawContext, which converts local points to
// screen pixels. Draw must not allocate in steady state (append to the draw list,
// reuse member vectors).
#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class RectTransform;

struct DrawContext {
  DrawList* list = nullptr;
  const Camera* camera = nullptr;  // null: world space is screen space
  float screenHeight = 0.f;
  float alpha = 1.f;               // product of the canvas groups above
  float pixelsPerWorldUnit = 1.f;  // 1, or the camera's pixels per unit
  // The camera's mapping, worked out once per layer by SetCamera, and a number that is
  // the same for the same mapping (0: none set), so graphics can tell it has not changed.
  Vector2 cameraOrigin;
  Vector2 screenHalf;
  unsigned mapping = 0;

  // Sets the camera (null: none), the screen's height and what drawing needs of them.
  void SetCamera(const Camera* layerCamera, float screenPixelsHigh);

  // World point to draw-list pixels (top-left origin).
  Vector2 ToPixels(Vector2 world) const;
  // Screen pixels per local unit of a rectangle (the larger of its two axes).
  float PixelScale(const RectTransform& rect) const;
};

class Graphic : public Component {
 public:
  Graphic() { SetReceivesUpdates(false); }

  const Color& GetColor() const { return m_color; }
  virtual void SetColor(Color c) { m_color = c; }
  // Multiplied with the colour; buttons set it for their pressed/disabled states.
  const Color& Tint() const { return m_tint; }
  void SetTint(Color c) { m_tint = c; }
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool on) { m_raycastTarget = on; }
  bool IsGrey() const { return m_grey; }
  void SetGrey(bool grey) { m_grey = grey; }

  virtual void Draw(DrawContext& /*ctx*/) {}
  // Whether a point in the rectangle's local space hits this graphic.
  virtual bool Raycast(Vector2 local) const;

  // "color", "raycastTarget", "grey"
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

  // The colour a vertex gets: colour x tint x group alpha, greyed when grey.
  Color VertexColor(const DrawContext& ctx) const;
  // A quad of the local rectangle `local` with texture coordinates `uv` (0..1, v down).
  // Returns its four vertices in the list (valid until the list grows again).
  DrawVertex* EmitQuad(DrawContext& ctx, const RectF& local, const RectF& uv, const Color& color,
                       const TextureKey& texture) const;

 private:
  Color m_color = Color::White();
  Color m_tint = Color::White();
  bool m_raycastTarget = true;
  bool m_grey = false;
};

// Converts a colour to draw-list bytes.
void ToBytes(const Color& c, DrawVertex& v);

}  // namespace Engine
