#include "engine/gui/Graphic.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/gui/Camera.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Vector2 DrawContext::ToPixels(Vector2 world) const {
  Vector2 s = camera ? camera->WorldToScreenPoint(world) : world;
  return {s.x, screenHeight - s.y};
}

void DrawContext::SetCamera(const Camera* layerCamera, float screenPixelsHigh) {
  camera = layerCamera;
  screenHeight = screenPixelsHigh;
  pixelsPerWorldUnit = camera ? camera->PixelsPerUnit() : 1.f;
  cameraOrigin = camera ? camera->position : Vector2();
  screenHalf = camera ? Vector2(Screen::Width() * 0.5f, Screen::Height() * 0.5f) : Vector2();
  // The few mappings seen lately, each with its number; a new one gets a new number.
  struct Seen {
    bool mapped;
    Vector2 origin, half;
    float scale, height;
    unsigned number;
  };
  static std::vector<Seen> seen;
  static unsigned next = 0;
  const bool mapped = camera != nullptr;
  for (const Seen& s : seen) {
    if (s.mapped == mapped && s.origin == cameraOrigin && s.half == screenHalf && s.scale == pixelsPerWorldUnit &&
        s.height == screenHeight) {
      mapping = s.number;
      return;
    }
  }
  if (seen.size() >= 16) seen.clear();  // a moving camera: older mappings are gone
  mapping = ++next;
  seen.push_back(Seen{mapped, cameraOrigin, screenHalf, pixelsPerWorldUnit, screenHeight, mapping});
}

float DrawContext::PixelScale(const RectTransform& rect) const {
  const Matrix2D& m = rect.WorldMatrix();
  return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d)) * pixelsPerWorldUnit;
}

void ToBytes(const Color& c, DrawVertex& v) {
  auto byte = [](float f) { return static_cast<std::uint32_t>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
  // One store of all four bytes: read back whole, four byte stores stall the load.
  static_assert(std::endian::native == std::endian::little, "r is the lowest byte");
  const std::uint32_t rgba = byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
  std::memcpy(&v.r, &rgba, sizeof rgba);
}

bool Graphic::Raycast(Vector2 local) const {
  return Rect().GetRect().Contains(local);
}

void Graphic::Configure(const nlohmann::json& fields) {
  Json::Read(fields, "color", m_color);
  Json::Read(fields, "raycastTarget", m_raycastTarget);
  Json::Read(fields, "grey", m_grey);
}

void Graphic::Awake() {
  Rect().SetGraphicComponent(this);
}

void Graphic::OnDestroy() {
  if (Rect().GraphicComponent() == this) Rect().SetGraphicComponent(nullptr);
}

Color Graphic::VertexColor(const DrawContext& ctx) const {
  Color c = m_color * m_tint;
  c.a *= ctx.alpha;
  if (m_grey) {
    float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    c = Color(l, l, l, c.a);
  }
  return c;
}

DrawVertex* Graphic::EmitQuad(DrawContext& ctx, const RectF& local, const RectF& uv, const Color& color,
                       const TextureKey& texture) const {
  const Matrix2D& m = Rect().WorldMatrix();
  // The camera's mapping as ToPixels does it, so the pixels are the same.
  const bool mapped = ctx.camera != nullptr;
  const Vector2 origin = ctx.cameraOrigin, half = ctx.screenHalf;
  const float scale = ctx.pixelsPerWorldUnit;
  // Each vertex is made in registers and stored whole: writing the colour into the
  // list and copying it back from there stalled on every corner.
  DrawVertex shade;
  ToBytes(color, shade);
  DrawVertex* v = ctx.list->AppendQuad(texture);
  const Vector2 corners[4] = {{local.XMin(), local.YMin()},
                              {local.XMin(), local.YMax()},
                              {local.XMax(), local.YMax()},
                              {local.XMax(), local.YMin()}};
  // v runs downwards in textures while y runs upwards here.
  const Vector2 uvs[4] = {
      {uv.XMin(), uv.YMax()}, {uv.XMin(), uv.YMin()}, {uv.XMax(), uv.YMin()}, {uv.XMax(), uv.YMax()}};
  for (int i = 0; i < 4; ++i) {
    const Vector2 world = m.MultiplyPoint(corners[i]);
    const Vector2 p = mapped ? (world - origin) * scale + half : world;
    DrawVertex out = shade;
    out.x = p.x;
    out.y = ctx.screenHeight - p.y;
    out.u = uvs[i].x;
    out.v = uvs[i].y;
    v[i] = out;
  }
  return v;
}

}  // namespace Engine
