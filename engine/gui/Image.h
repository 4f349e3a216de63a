// Image: draws a sprite (or, with no sprite set, a plain rectangle of its colour).
// Types: Simple (stretched to the rectangle, or fitted with preserveAspect), Sliced
// (9-slice: the sprite's borders keep their size, the middle stretches; for rounded
// panels) and Filled (horizontal fill from the left or the right by fillAmount).
// A sprite named in the template but missing from its atlas draws nothing (the
// atlas logs it once). Its preferred size is the sprite's native size.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/gui/Graphic.h"
#include "engine/gui/Layout.h"

namespace Engine {

struct Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillOrigin { Left = 0, Right = 1 };

class Image : public Graphic, public ILayoutElement {
 public:
  const Sprite* GetSprite() const { return m_sprite; }
  void SetSprite(const Sprite* sprite);
  // "Atlas/sprite"; false (and no sprite drawn) when it is missing. "" clears it.
  bool SetSprite(std::string_view reference);
  const std::string& SpriteReference() const { return m_reference; }

  ImageType type = ImageType::Simple;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool preserveAspect = false;
  bool fillCenter = true;
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);

  // Sets the rectangle's size to the sprite's native size (nothing without a sprite).
  void SetNativeSize();

  void Draw(DrawContext& ctx) override;
  float PreferredWidth() override;
  float PreferredHeight() override;

  // "sprite": "Atlas/name", "imageType": "Simple"|"Sliced"|"Filled", "fillAmount",
  // "fillOrigin": "Left"|"Right", "preserveAspect", "fillCenter", "nativeSize": true
  // (applies SetNativeSize once built), plus the Graphic fields.
  void Configure(const nlohmann::json& fields) override;

 private:
  void DrawSliced(DrawContext& ctx, const RectF& r, const Color& color, float pixelScale);
  // Sprites::BucketFor, remembered until the sprite or the scale changes: a still
  // picture asks for the same bucket every frame, and working it out costs logarithms.
  int CachedBucket(float spriteScale);
  // The texture to draw the sprite at a bucket with, and the box in it that the
  // sprite's texture coordinates map into: a page and the sprite's place in it when it
  // is packed, else its own texture and 0..1.
  TextureKey SpriteTexture(int bucket, RectF& box);

  const Sprite* m_sprite = nullptr;
  std::string m_reference;
  bool m_missing = false;
  float m_fillAmount = 1.f;
  const Sprite* m_bucketSprite = nullptr;
  float m_bucketScale = 0.f;
  int m_bucket = 0;
  // Sprites::Packed for the last sprite, bucket and grey asked for.
  const Sprite* m_packedSprite = nullptr;
  int m_packedBucket = 0;
  bool m_packedGrey = false;
  unsigned m_packedGeneration = 0;
  int m_packedPage = -1;
  RectF m_packedBox;
  // The last frame's quad of a single-quad image and what it was made from: a still
  // picture copies it instead of working it out again (most of a board, every frame).
  struct QuadMemo {
    bool valid = false;
    unsigned rectVersion = 0;
    unsigned mapping = 0;
    unsigned pagesGeneration = 0;
    std::uint32_t rgba = 0;
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 0.f;
    bool preserveAspect = false;
    bool grey = false;
    TextureKey texture;
    DrawVertex corners[4];
  };
  // Whether the memo holds this frame's quad; sets what it is checked against.
  bool MemoMatches(const DrawContext& ctx, unsigned rectVersion, std::uint32_t rgba);
  void Remember(const DrawVertex* corners, const TextureKey& texture);
  QuadMemo m_memo;
};

}  // namespace Engine
