// Sprites: pictures from atlases. An atlas is a folder content/UI/Atlas/<Tag>/ of
// .svg or .png files, one sprite each, named by file name without extension; an
// optional atlas.json beside them gives 9-slice borders:
//   {"panel": {"border": [left, right, top, bottom]}}   (in the sprite's own pixels)
// Sprites are looked up by tag and name ("Common/panel" in templates) and live for
// the process. A missing atlas or sprite logs one line (once per name) and yields
// null; callers draw nothing for it.
//
// Pixels: an SVG sprite is rasterised at the size it is drawn, in size buckets of a
// quarter octave (so a sprite shown at many sizes makes few textures); a PNG always
// has its own pixels. Rasterised surfaces (and their grey variants) are cached up to a
// budget of bytes, the least recently used dropped first; a renderer that has made a
// texture of one releases it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace Engine {

struct Sprite {
  std::string atlas;
  std::string name;
  std::string file;
  bool svg = false;
  Vector2 size;                            // native size in pixels
  float border[4] = {0.f, 0.f, 0.f, 0.f};  // left, right, top, bottom
  bool HasBorder() const { return border[0] > 0.f || border[1] > 0.f || border[2] > 0.f || border[3] > 0.f; }
};

class Sprites {
 public:
  // Null (one log line per missing atlas or sprite) when it is not there.
  static const Sprite* Get(std::string_view atlasTag, std::string_view name);
  // "Tag/name"; null for an empty reference (no log) or a missing sprite.
  static const Sprite* Find(std::string_view reference);
  static bool HasAtlas(std::string_view atlasTag);

  // The size bucket for drawing at pixelScale screen pixels per sprite pixel.
  static int BucketFor(const Sprite& sprite, float pixelScale);
  static float BucketScale(int bucket);
  // The sprite's pixels for a bucket (grey: as luminance); null when it cannot be read.
  // The pointer stays valid until the next call to Surface, Release or Clear.
  static SDL_Surface* Surface(const Sprite& sprite, int bucket, bool grey);
  // Drops the cached pixels of one bucket (made again when asked for).
  static void Release(const Sprite& sprite, int bucket, bool grey);
  // Bytes of pixels held in the cache.
  static std::size_t CachedBytes();
  // The most bytes of pixels the cache keeps (48 MB unless set).
  static void SetCacheBudget(std::size_t bytes);

  // Drops every atlas and surface (tests that change content, shutdown).
  static void Clear();
};

}  // namespace Engine
