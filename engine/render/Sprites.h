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
//
// Small rasters (neither side above PACKED_MAX pixels) of every atlas are also packed
// into shared pages, each with its edge pixels repeated PACKED_EDGE times around it so
// filtering never reaches a neighbour: a board's cells alternate between sprites (of
// two atlases on a triangle board), and on one page they join one draw command.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace Engine {

class TexturePages;

struct Sprite {
  std::string atlas;
  std::string name;
  std::string file;
  bool svg = false;
  Vector2 size;                            // native size in pixels
  float border[4] = {0.f, 0.f, 0.f, 0.f};  // left, right, top, bottom
  bool HasBorder() const { return border[0] > 0.f || border[1] > 0.f || border[2] > 0.f || border[3] > 0.f; }
};

// Where a sprite's raster for one bucket sits among the shared pages.
struct PackedSprite {
  int page = -1;  // -1: not packed; drawn from a texture of its own
  RectF uv;       // its box in the page, 0..1 (x = left, y = top, v running down)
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

  static constexpr int PACKED_MAX = 256;
  static constexpr int PACKED_EDGE = 2;
  // The raster's place in the shared pages, given on first ask (its pixels are put in
  // by FillPages); page -1 when it is too large or the pages are full.
  static PackedSprite Packed(const Sprite& sprite, int bucket, bool grey);
  // Rasterises into the pages what was packed since the last call; renderers call it
  // before drawing a list.
  static void FillPages();
  static TexturePages& Pages();
  // Changes whenever the pages are dropped, so places asked for before are stale.
  static unsigned PagesGeneration();
  // Called before each draw list is built (nothing drawn still points into the pages):
  // once the pages have been found full, they are dropped and filled again with what is
  // drawn now, at most once every PAGES_RESET_FRAMES, so pictures seen for a moment (a
  // sprite scaled through many sizes) do not keep the pages from those shown later.
  static void BeginFrame();
  static constexpr unsigned PAGES_RESET_FRAMES = 600;
  // The most pages the packed sprites may use (tests; five unless set: about 13 MB).
  static void SetPageLimit(int pages);
  // The pixel size of a sprite's raster for a bucket.
  static void RasterSize(const Sprite& sprite, int bucket, int& width, int& height);

  // Drops every atlas and surface (tests that change content, shutdown).
  static void Clear();
};

}  // namespace Engine
