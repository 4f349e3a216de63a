// Screenshots draw upright quads with SoftBlit instead of SDL's triangle filler, so
// every picture a test looks at depends on the two agreeing: the same pixels covered,
// the same texel picked, the same blending. Each case draws one quad both ways over the
// same background and compares.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/SoftBlit.h"

namespace {
using namespace Engine;

constexpr int kSize = 48;

struct SurfaceHolder {
  SDL_Surface* s;
  explicit SurfaceHolder(SDL_Surface* surface) : s(surface) {}
  ~SurfaceHolder() { SDL_FreeSurface(s); }
};

// An opaque background that differs from pixel to pixel, so a shifted edge shows.
SDL_Surface* Background() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      static_cast<Uint32*>(s->pixels)[y * kSize + x] =
          0xFF000000u | static_cast<Uint32>((x * 5) << 16) | static_cast<Uint32>((y * 5) << 8) | 0x40u;
  return s;
}

// 8 x 8 texels, each its own colour, with clear, half and opaque alpha.
SDL_Surface* Texture(Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Uint8 a = (x + y) % 4 == 0 ? 0 : (x + y) % 4 == 1 ? 128 : 255;
      static_cast<Uint32*>(s->pixels)[y * 8 + x] =
          SDL_MapRGBA(s->format, static_cast<Uint8>(x * 32), static_cast<Uint8>(255 - y * 32), 90, a);
    }
  }
  return s;
}

DrawVertex V(float x, float y, float u, float v, SDL_Color c) {
  DrawVertex d;
  d.x = x;
  d.y = y;
  d.u = u;
  d.v = v;
  d.r = c.r;
  d.g = c.g;
  d.b = c.b;
  d.a = c.a;
  return d;
}

// Pixels whose colour differs by more than two steps in a channel, or that came out
// less opaque (SDL's blending loses a little alpha over an opaque background; ours keeps
// it).
int Differences(const SDL_Surface* drawn, const SDL_Surface* expected, std::string& first) {
  int count = 0;
  for (int i = 0; i < kSize * kSize; ++i) {
    const Uint32 p = static_cast<const Uint32*>(drawn->pixels)[i], q = static_cast<const Uint32*>(expected->pixels)[i];
    bool differs = (p >> 24) < (q >> 24);
    for (int shift = 0; shift < 24; shift += 8)
      differs = differs || std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)) > 2;
    if (differs && count++ == 0) {
      char text[64];
      std::snprintf(text, sizeof text, "at %d,%d: %08x, SDL %08x", i % kSize, i / kSize, p, q);
      first = text;
    }
  }
  return count;
}

SoftBlit::Rect RectOf(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                      SDL_Color c) {
  DrawVertex corners[4] = {V(x0, y0, u0, v0, c), V(x1, y0, u1, v0, c), V(x1, y1, u1, v1, c), V(x0, y1, u0, v1, c)};
  SoftBlit::Rect rect;
  EXPECT_TRUE(SoftBlit::AsRect(corners, rect));
  return rect;
}

struct BlitCase {
  const char* name;
  float x0, y0, x1, y1;  // the corners' box; the first corner is (x0, y0)
  float u0, v0, u1, v1;  // texture coordinates at (x0, y0) and (x1, y1)
  SDL_Color color;
  bool textured;
  bool clipped;
  bool clockwise;  // corner order
};

// On whole pixels and whole scales both ways pick the same pixels and texels, so the
// pictures must agree up to blending rounding.
TEST(SoftBlit, DrawsWholePixelQuadsAsSdlsTrianglesDo) {
  const BlitCase cases[] = {
      {"flat opaque", 3.f, 4.f, 30.f, 20.f, 0, 0, 1, 1, {200, 40, 10, 255}, false, false, true},
      {"flat translucent", 10.f, 10.f, 40.f, 44.f, 0, 0, 1, 1, {20, 200, 90, 100}, false, false, false},
      {"texture at its size", 8.f, 8.f, 16.f, 16.f, 0, 0, 1, 1, {255, 255, 255, 255}, true, false, true},
      {"texture three times", 2.f, 5.f, 26.f, 29.f, 0, 0, 1, 1, {255, 255, 255, 255}, true, false, false},
      {"part of the texture, tinted", 1.f, 1.f, 5.f, 5.f, 0.25f, 0.25f, 0.75f, 0.75f, {90, 200, 255, 180}, true,
       false, true},
      {"clipped", 0.f, 0.f, 32.f, 32.f, 0, 0, 1, 1, {255, 128, 255, 255}, true, true, true},
      {"off the surface", -16.f, 32.f, 16.f, 64.f, 0, 0, 1, 1, {255, 255, 255, 255}, true, false, true},
  };
  SurfaceHolder texture(Texture(SDL_PIXELFORMAT_ARGB8888));
  SurfaceHolder swapped(Texture(SDL_PIXELFORMAT_ABGR8888));
  const SDL_Rect clip{6, 9, 25, 17};
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawVertex corners[4] = {V(c.x0, c.y0, c.u0, c.v0, c.color), V(c.x1, c.y0, c.u1, c.v0, c.color),
                             V(c.x1, c.y1, c.u1, c.v1, c.color), V(c.x0, c.y1, c.u0, c.v1, c.color)};
    if (!c.clockwise) std::swap(corners[1], corners[3]);
    SoftBlit::Rect rect;
    ASSERT_TRUE(SoftBlit::AsRect(corners, rect));

    // SDL's software renderer: two triangles.
    SurfaceHolder expected(Background());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected.s);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* tex = c.textured ? SDL_CreateTextureFromSurface(renderer, texture.s) : nullptr;
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, tex, reinterpret_cast<const SDL_Vertex*>(corners), 4, indices, 6);
    SDL_RenderFlush(renderer);
    if (tex) SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(renderer);
    // SDL's own clipping moves the texture along with the clip box; the clipped
    // picture is the whole one with the background kept outside the box.
    if (c.clipped) {
      SurfaceHolder background(Background());
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
          if (x < clip.x || x >= clip.x + clip.w || y < clip.y || y >= clip.y + clip.h)
            static_cast<Uint32*>(expected.s->pixels)[y * kSize + x] =
                static_cast<Uint32*>(background.s->pixels)[y * kSize + x];
    }

    const SoftBlit::Clip box = c.clipped ? SoftBlit::Clip{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h}
                                         : SoftBlit::Clip{0, 0, kSize, kSize};
    for (const SDL_Surface* source : {texture.s, swapped.s}) {
      SurfaceHolder drawn(Background());
      SoftBlit::Draw(drawn.s, box, rect, c.textured ? source : nullptr);
      std::string where;
      EXPECT_EQ(Differences(drawn.s, expected.s, where), 0)
          << where << (source == swapped.s ? " (ABGR texture)" : "");
    }
  }
}

// Off whole pixels the rule is the graphics card's, as a window shows it: a pixel is
// covered when its centre lies inside (left and top edges included), and takes the
// texel under its centre.
TEST(SoftBlit, CoversPixelsByTheirCentres) {
  struct Edge {
    float lo, hi;
    int first, last;
  };
  const Edge edges[] = {
      {3.2f, 30.6f, 3, 30}, {3.5f, 30.5f, 3, 29}, {3.6f, 30.4f, 4, 29}, {4.4f, 4.6f, 4, 4}, {4.6f, 5.4f, 5, 4},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(std::to_string(e.lo) + " to " + std::to_string(e.hi));
    SurfaceHolder drawn(Background());
    SoftBlit::Rect rect;
    rect.x0 = e.lo;
    rect.x1 = e.hi;
    rect.y0 = e.lo;
    rect.y1 = e.hi;
    rect.r = 255;
    rect.g = rect.b = 0;
    SoftBlit::Draw(drawn.s, SoftBlit::Clip{0, 0, kSize, kSize}, rect, nullptr);
    for (int i = 0; i < kSize; ++i) {
      const bool inside = i >= e.first && i <= e.last;
      const Uint32 onRow = static_cast<Uint32*>(drawn.s->pixels)[i * kSize + i];
      EXPECT_EQ(onRow == 0xFFFF0000u, inside) << "pixel " << i;
    }
  }
  // An 8-texel row squeezed into 4 pixels takes texels 1, 3, 5, 7; mirrored, 7, 5, 3, 1.
  SurfaceHolder texture(Texture(SDL_PIXELFORMAT_ARGB8888));
  const SDL_Color white{255, 255, 255, 255};
  struct Pick {
    const char* name;
    SoftBlit::Rect rect;
    int texels[4];
  };
  const Pick picks[] = {{"squeezed", RectOf(0, 0, 4, 1, 0, 0.375f, 1, 0.5f, white), {1, 3, 5, 7}},
                        {"mirrored", RectOf(0, 0, 4, 1, 1, 0.375f, 0, 0.5f, white), {7, 5, 3, 1}}};
  for (const Pick& p : picks) {
    SurfaceHolder target(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(target.s, nullptr, 0);
    // Over a clear target an opaque texel lands as it is and a clear one leaves nothing.
    SoftBlit::Draw(target.s, SoftBlit::Clip{0, 0, kSize, kSize}, p.rect, texture.s);
    for (int i = 0; i < 4; ++i) {
      const Uint32 texel = static_cast<Uint32*>(texture.s->pixels)[3 * 8 + p.texels[i]];
      const Uint32 got = static_cast<Uint32*>(target.s->pixels)[i];
      if ((texel >> 24) == 255) {
        EXPECT_EQ(got, texel) << p.name << " pixel " << i;
      } else if ((texel >> 24) == 0) {
        EXPECT_EQ(got, 0u) << p.name << " pixel " << i;
      }
    }
  }
}

TEST(SoftBlit, LeavesQuadsThatAreNotUprightToTheTriangles) {
  const SDL_Color white{255, 255, 255, 255};
  struct Reject {
    const char* name;
    DrawVertex corners[4];
  };
  const Reject rejects[] = {
      {"rotated", {V(10, 0, 0, 0, white), V(20, 10, 1, 0, white), V(10, 20, 1, 1, white), V(0, 10, 0, 1, white)}},
      {"no width", {V(5, 0, 0, 0, white), V(5, 0, 1, 0, white), V(5, 9, 1, 1, white), V(5, 9, 0, 1, white)}},
      {"texture turned a quarter",
       {V(0, 0, 0, 0, white), V(10, 0, 0, 1, white), V(10, 10, 1, 1, white), V(0, 10, 1, 0, white)}},
      {"shaded",
       {V(0, 0, 0, 0, white), V(10, 0, 1, 0, white), V(10, 10, 1, 1, SDL_Color{0, 0, 0, 255}),
        V(0, 10, 0, 1, white)}},
      {"corners crossed",
       {V(0, 0, 0, 0, white), V(10, 10, 1, 1, white), V(10, 0, 1, 0, white), V(0, 10, 0, 1, white)}},
  };
  for (const Reject& r : rejects) {
    SoftBlit::Rect rect;
    EXPECT_FALSE(SoftBlit::AsRect(r.corners, rect)) << r.name;
  }
}

}  // namespace
