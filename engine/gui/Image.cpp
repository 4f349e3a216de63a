/*
 * Draws a rectangle, plain or textured with a sprite, as one quad or as a 9-slice. Draw first
 * compares its inputs with those of the last single quad and, when they match, appends the stored
 * corners again. Otherwise it shapes the rectangle, picks a bucket and a texture for the sprite,
 * and emits. MemoMatches must run before Remember, because it stores the values the remembered
 * quad is checked against. The sprite and fill setters only change state, which the next Draw
 * notices by comparison.
 */
#include "engine/gui/Image.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Texture coordinates of a sprite (0..1) moved into its box on a page.
RectF InBox(const RectF& uv, const RectF& box) {
  // For example, u from 0.5 to 1 in a box at x 0.25 with width 0.5 becomes 0.5 to 0.75.
  return RectF(box.x + uv.x * box.width, box.y + uv.y * box.height, uv.width * box.width, uv.height * box.height);
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
  m_sprite = sprite;
  // A null sprite set here is not a missing one: Draw then fills the rectangle with plain colour,
  // while a reference that was not found draws nothing.
  m_missing = false;
  m_reference = sprite ? sprite->atlas + "/" + sprite->name : std::string();
}

bool Image::SetSprite(std::string_view reference) {
  if (reference.empty()) {
    SetSprite(static_cast<const Sprite*>(nullptr));
    return true;
  }
  // Skips the lookup only when a sprite is held, so a reference that failed before is looked up
  // again.
  if (m_sprite && reference == m_reference) return true;
  m_reference = std::string(reference);
  m_sprite = Sprites::Find(reference);
  m_missing = m_sprite == nullptr;
  return !m_missing;
}

void Image::SetFillAmount(float amount) {
  m_fillAmount = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
  if (!m_sprite) return;
  RectTransform& r = Rect();
  // Bringing the anchors together makes the size delta the whole size, instead of an amount added
  // to a stretched span.
  r.SetAnchorMax(r.AnchorMin());
  r.SetSizeDelta(m_sprite->size);
}

float Image::PreferredWidth() {
  return m_sprite ? m_sprite->size.x : 0.f;
}
float Image::PreferredHeight() {
  return m_sprite ? m_sprite->size.y : 0.f;
}

void Image::Draw(DrawContext& ctx) {
  if (m_missing) return;
  RectTransform& rt = Rect();
  const unsigned rectVersion = rt.Version();
  RectF r = rt.GetRect();
  if (r.width <= 0.f || r.height <= 0.f) return;
  Color color = VertexColor(ctx);
  if (color.a <= 0.f) return;
  DrawVertex shade;
  ToBytes(color, shade);
  std::uint32_t rgba = 0;
  // Colours are compared as packed bytes, so a change too small to alter a byte still reuses the
  // quad.
  std::memcpy(&rgba, &shade.r, sizeof rgba);
  if (MemoMatches(ctx, rectVersion, rgba)) {
    DrawVertex* v = ctx.list->AppendQuad(m_memo.texture);
    for (int i = 0; i < 4; ++i) v[i] = m_memo.corners[i];
    return;
  }
  float pixelScale = ctx.PixelScale(rt);
  if (!m_sprite) {
    if (type == ImageType::Filled) {
      float w = r.width * m_fillAmount;
      r = fillOrigin == FillOrigin::Left ? RectF(r.x, r.y, w, r.height)
                                         : RectF(r.XMax() - w, r.y, w, r.height);
      if (w <= 0.f) return;
    }
    Remember(EmitQuad(ctx, r, RectF(0, 0, 1, 1), color, TextureKey{}), TextureKey{});
    return;
  }
  if (type == ImageType::Sliced && m_sprite->HasBorder()) {
    DrawSliced(ctx, r, color, pixelScale);
    return;
  }
  if (type == ImageType::Filled && m_sprite->HasBorder()) {
    // A bordered sprite fills as a shorter 9-slice, so rounded ends stay round.
    float w = r.width * m_fillAmount;
    if (w <= 0.f) return;
    // The left edge moves first, because XMax depends on the old width.
    if (fillOrigin == FillOrigin::Right) r.x = r.XMax() - w;
    r.width = w;
    DrawSliced(ctx, r, color, pixelScale);
    return;
  }
  RectF uv(0.f, 0.f, 1.f, 1.f);
  // Shrinks the rectangle to the sprite's aspect and shares out the spare room by the pivot. A
  // square sprite in 200x100 gets width 100, and with pivot x 0.5 it moves right by 50.
  if (preserveAspect && m_sprite->size.x > 0.f && m_sprite->size.y > 0.f) {
    float aspect = m_sprite->size.x / m_sprite->size.y;
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r = RectF(r.x + (r.width - w) * Rect().Pivot().x, r.y, w, r.height);
    } else {
      float h = r.width / aspect;
      r = RectF(r.x, r.y + (r.height - h) * Rect().Pivot().y, r.width, h);
    }
  }
  if (type == ImageType::Filled) {
    float f = m_fillAmount;
    if (f <= 0.f) return;
    if (fillOrigin == FillOrigin::Left) {
      r.width *= f;
      uv.width = f;
    } else {
      // Position and texture are cut alike, so the picture is revealed and not squeezed: at fill
      // 0.25 from the right, x moves by 0.75 of the width and u runs from 0.75 to 1.
      r.x += r.width * (1.f - f);
      r.width *= f;
      uv.x = 1.f - f;
      uv.width = f;
    }
  }
  // The larger axis decides the bucket, so a stretched sprite is judged by its more magnified
  // direction.
  float spriteScale = std::max(r.width / m_sprite->size.x, r.height / m_sprite->size.y) * pixelScale;
  RectF box;
  const TextureKey key = SpriteTexture(CachedBucket(spriteScale), box);
  Remember(EmitQuad(ctx, r, InBox(uv, box), color, key), key);
}

bool Image::MemoMatches(const DrawContext& ctx, unsigned rectVersion, std::uint32_t rgba) {
  const unsigned generation = Sprites::PagesGeneration();
  QuadMemo& m = m_memo;
  // Every input that can alter a single quad has to be compared here and stored below, or a stale
  // quad would be drawn. Mapping 0 means no camera mapping was set, so it never matches.
  const bool same = m.valid && m.rectVersion == rectVersion && ctx.mapping != 0 && m.mapping == ctx.mapping &&
                    m.rgba == rgba && m.sprite == m_sprite && m.type == type && m.fillOrigin == fillOrigin &&
                    m.fillAmount == m_fillAmount && m.preserveAspect == preserveAspect && m.grey == IsGrey() &&
                    m.pagesGeneration == generation;
  if (same) return true;
  // What this frame's quad, if it is a single one, will be remembered against.
  m.valid = false;
  // The inputs are stored while the memo is still invalid. Only Remember makes it valid, so
  // 9-slices, which do not call it, are rebuilt every frame.
  m.rectVersion = rectVersion;
  m.mapping = ctx.mapping;
  m.rgba = rgba;
  m.sprite = m_sprite;
  m.type = type;
  m.fillOrigin = fillOrigin;
  m.fillAmount = m_fillAmount;
  m.preserveAspect = preserveAspect;
  m.grey = IsGrey();
  m.pagesGeneration = generation;
  return false;
}

void Image::Remember(const DrawVertex* corners, const TextureKey& texture) {
  m_memo.texture = texture;
  for (int i = 0; i < 4; ++i) m_memo.corners[i] = corners[i];
  m_memo.valid = m_memo.mapping != 0;
}

int Image::CachedBucket(float spriteScale) {
  // Keeps the last answer, so BucketFor runs only when the sprite or its scale changes.
  if (m_sprite != m_bucketSprite || spriteScale != m_bucketScale) {
    m_bucket = Sprites::BucketFor(*m_sprite, spriteScale);
    m_bucketSprite = m_sprite;
    m_bucketScale = spriteScale;
  }
  return m_bucket;
}

TextureKey Image::SpriteTexture(int bucket, RectF& box) {
  const bool grey = IsGrey();
  const unsigned generation = Sprites::PagesGeneration();
  // The pages' generation is part of the check, so a page and box obtained under an older
  // generation are not used again.
  if (m_sprite != m_packedSprite || bucket != m_packedBucket || grey != m_packedGrey ||
      generation != m_packedGeneration) {
    const PackedSprite packed = Sprites::Packed(*m_sprite, bucket, grey);
    m_packedSprite = m_sprite;
    m_packedBucket = bucket;
    m_packedGrey = grey;
    m_packedGeneration = generation;
    m_packedPage = packed.page;
    m_packedBox = packed.uv;
  }
  // A negative page means the sprite is not on a shared page, so it is drawn from its own texture
  // with the full 0..1 box.
  if (m_packedPage < 0) {
    box = RectF(0.f, 0.f, 1.f, 1.f);
    return TextureKey{TextureKind::Sprite, grey, bucket, m_sprite};
  }
  box = m_packedBox;
  // Grey is false in a page key because it was already passed to Packed when the box was
  // requested.
  return TextureKey{TextureKind::Page, false, m_packedPage, &Sprites::Pages()};
}

void Image::DrawSliced(DrawContext& ctx, const RectF& r, const Color& color, float pixelScale) {
  const Sprite& s = *m_sprite;
  // Borders in local units are the sprite's pixels; shrink them when the rectangle
  // is smaller than the two borders together.
  float l = s.border[0], rr = s.border[1], t = s.border[2], b = s.border[3];
  float fx = (l + rr) > r.width ? r.width / (l + rr) : 1.f;
  float fy = (t + b) > r.height ? r.height / (t + b) : 1.f;
  // One factor serves both axes, so corners keep their proportions. Borders of 20 and 20 in a
  // width of 30 give 0.75, so each side takes 15 and the middle column has no width.
  float f = std::min(fx, fy);
  float L = l * f, R = rr * f, T = t * f, B = b * f;
  const float xs[4] = {r.XMin(), r.XMin() + L, r.XMax() - R, r.XMax()};
  const float ys[4] = {r.YMin(), r.YMin() + B, r.YMax() - T, r.YMax()};
  // Texture coordinates: u from the left, v from the top.
  const float us[4] = {0.f, l / s.size.x, 1.f - rr / s.size.x, 1.f};
  // Listed from bottom to top to pair with ys, hence running from 1 down to 0. The unshrunk
  // borders are used, since shrinking changes the size on screen and not the part of the sprite
  // shown.
  const float vs[4] = {1.f, 1.f - b / s.size.y, t / s.size.y, 0.f};
  RectF box;
  const TextureKey key = SpriteTexture(CachedBucket(pixelScale * f), box);
  for (int iy = 0; iy < 3; ++iy) {
    for (int ix = 0; ix < 3; ++ix) {
      if (ix == 1 && iy == 1 && !fillCenter) continue;
      float w = xs[ix + 1] - xs[ix], h = ys[iy + 1] - ys[iy];
      // Drops the empty middle cells left when borders meet.
      if (w <= 0.f || h <= 0.f) continue;
      RectF local(xs[ix], ys[iy], w, h);
      // uv rect: x = u0, y = v top, height = v bottom - v top.
      RectF uv(us[ix], vs[iy + 1], us[ix + 1] - us[ix], vs[iy] - vs[iy + 1]);
      EmitQuad(ctx, local, InBox(uv, box), color, key);
    }
  }
}

void Image::Configure(const nlohmann::json& fields) {
  Graphic::Configure(fields);
  std::string ref;
  if (Json::Read(fields, "sprite", ref)) SetSprite(ref);
  Json::ReadEnum(fields, "imageType", type, {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
  Json::ReadEnum(fields, "fillOrigin", fillOrigin, {{"Left", 0}, {"Right", 1}});
  float fill = m_fillAmount;
  if (Json::Read(fields, "fillAmount", fill)) SetFillAmount(fill);
  Json::Read(fields, "preserveAspect", preserveAspect);
  Json::Read(fields, "fillCenter", fillCenter);
  // Read after the sprite, whose size SetNativeSize needs; without a sprite it does nothing.
  bool native = false;
  if (Json::Read(fields, "nativeSize", native) && native) SetNativeSize();
}

}  // namespace Engine
