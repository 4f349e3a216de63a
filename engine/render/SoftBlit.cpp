/*
 * Turns upright one-colour quads into rectangles and blends them pixel by pixel into a 32-bit
 * surface. AsRect runs first: it rejects quads that do not fit and puts the corners in rising
 * order, which Draw relies on. Draw then clips the rectangle to whole pixels and either fills it
 * with a flat colour or works out one table of texel columns and hands the rows to TexturedRows.
 * Blended pixels from both ways go through Over.
 */
#include "engine/render/SoftBlit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::SoftBlit {

bool AsRect(const DrawVertex c[4], Rect& out) {
  // Drawn as triangles 0-1-2 and 0-2-3, the quad is the rectangle only when corner 2
  // lies across from corner 0 and corners 1 and 3 are the other two, in either order.
  const float xa = c[0].x, ya = c[0].y, xb = c[2].x, yb = c[2].y;
  if (xa == xb || ya == yb) return false;
  // The comparisons are exact, so a corner off by the smallest fraction fails, and so does a NaN.
  // Corners (0,0), (10,0), (10,5), (0,5) pass as order13.
  const bool order13 = c[1].x == xb && c[1].y == ya && c[3].x == xa && c[3].y == yb;
  const bool order31 = c[1].x == xa && c[1].y == yb && c[3].x == xb && c[3].y == ya;
  if (!order13 && !order31) return false;
  // Texture coordinates follow the axes: u depends on x only, v on y only.
  float u[2] = {0.f, 0.f}, v[2] = {0.f, 0.f};
  bool uSet[2] = {false, false}, vSet[2] = {false, false};
  for (int i = 0; i < 4; ++i) {
    // Index 0 means the side of corner 0, not the left or top one; the flips below sort that out.
    const int ix = c[i].x == xa ? 0 : 1, iy = c[i].y == ya ? 0 : 1;
    if (uSet[ix] && u[ix] != c[i].u) return false;
    if (vSet[iy] && v[iy] != c[i].v) return false;
    u[ix] = c[i].u;
    v[iy] = c[i].v;
    uSet[ix] = vSet[iy] = true;
    if (c[i].r != c[0].r || c[i].g != c[0].g || c[i].b != c[0].b || c[i].a != c[0].a) return false;
  }
  const bool flipX = xb < xa, flipY = yb < ya;
  out.x0 = flipX ? xb : xa;
  out.x1 = flipX ? xa : xb;
  out.y0 = flipY ? yb : ya;
  out.y1 = flipY ? ya : yb;
  out.u0 = flipX ? u[1] : u[0];
  out.u1 = flipX ? u[0] : u[1];
  out.v0 = flipY ? v[1] : v[0];
  out.v1 = flipY ? v[0] : v[1];
  out.r = c[0].r;
  out.g = c[0].g;
  out.b = c[0].b;
  out.a = c[0].a;
  return true;
}

namespace {

// The source colour comes in unmultiplied and is weighted by sa here. Black at sa 128 over opaque
// white keeps 127, giving 0xFF7F7F7F. Each channel sum stays within sa + keep = 255, so nothing
// carries into the next channel.
inline Uint32 Over(Uint32 dst, Uint32 sr, Uint32 sg, Uint32 sb, Uint32 sa) {
  if (sa == 255) return 0xFF000000u | (sr << 16) | (sg << 8) | sb;
  sr = sr * sa / 255;
  sg = sg * sa / 255;
  sb = sb * sa / 255;
  const Uint32 keep = 255 - sa;
  const Uint32 da = dst >> 24, dr = (dst >> 16) & 255, dg = (dst >> 8) & 255, db = dst & 255;
  return ((sa + keep * da / 255) << 24) | ((sr + keep * dr / 255) << 16) | ((sg + keep * dg / 255) << 8) |
         (sb + keep * db / 255);
}

// First covered pixel and one past the last: the pixels whose centres lie in [lo, hi).
inline void Span(float lo, float hi, int limit0, int limit1, int& first, int& end) {
  // Rectangles that share an edge at 2.5 meet without overlap: the first ends at 2 and the second
  // starts at 2, so no pixel is blended twice.
  first = std::max(limit0, static_cast<int>(std::ceil(lo - 0.5f)));
  end = std::min(limit1, static_cast<int>(std::ceil(hi - 0.5f)));
}

// The rows of a textured rectangle; Swapped reads ABGR texels (red in the low byte).
template <bool Swapped>
void TexturedRows(SDL_Surface* target, const SDL_Surface* texture, const int* col, int width, int xFirst,
                  int yFirst, int yEnd, double vAt0, double vScale, const Rect& rect) {
  const Uint32 mr = rect.r, mg = rect.g, mb = rect.b, ma = rect.a;
  const int th = texture->h;
  auto* base = static_cast<Uint8*>(target->pixels);
  const auto* texBase = static_cast<const Uint8*>(texture->pixels);
  const bool plain = mr == 255 && mg == 255 && mb == 255 && ma == 255;
  auto argb = [](Uint32 t) {
    return Swapped ? (t & 0xFF00FF00u) | ((t >> 16) & 0xFFu) | ((t & 0xFFu) << 16) : t;
  };
  for (int y = yFirst; y < yEnd; ++y) {
    // Worked out afresh from yFirst, so no error adds up over the rows. floor keeps values just
    // below 0 from becoming texel 0 by truncation, and the clamp repeats the outermost texels.
    const int ty = std::clamp(static_cast<int>(std::floor(vAt0 + (y - yFirst) * vScale)), 0, th - 1);
    const auto* src = reinterpret_cast<const Uint32*>(texBase + ty * texture->pitch);
    Uint32* row = reinterpret_cast<Uint32*>(base + y * target->pitch) + xFirst;
    if (plain) {
      for (int i = 0; i < width; ++i) {
        const Uint32 t = argb(src[col[i]]);
        const Uint32 sa = t >> 24;
        if (sa == 255) {
          row[i] = t;
        } else if (sa != 0) {
          row[i] = Over(row[i], (t >> 16) & 255, (t >> 8) & 255, t & 255, sa);
        }
      }
      continue;
    }
    for (int i = 0; i < width; ++i) {
      const Uint32 t = argb(src[col[i]]);
      if ((t >> 24) == 0) continue;
      // A faint texel can round away: alpha 1 with ma 128 gives 0 and the pixel stays as it was.
      const Uint32 sa = (t >> 24) * ma / 255;
      if (sa == 0) continue;
      row[i] = Over(row[i], ((t >> 16) & 255) * mr / 255, ((t >> 8) & 255) * mg / 255, (t & 255) * mb / 255, sa);
    }
  }
}

}  // namespace

void Draw(SDL_Surface* target, const Clip& clip, const Rect& rect, const SDL_Surface* texture) {
  int xFirst, xEnd, yFirst, yEnd;
  Span(rect.x0, rect.x1, std::max(0, clip.x0), std::min(target->w, clip.x1), xFirst, xEnd);
  Span(rect.y0, rect.y1, std::max(0, clip.y0), std::min(target->h, clip.y1), yFirst, yEnd);
  // Past this point x1 > x0 and y1 > y0 hold, so the divisions below are never by zero.
  if (xFirst >= xEnd || yFirst >= yEnd || rect.a == 0) return;
  auto* base = static_cast<Uint8*>(target->pixels);
  const Uint32 mr = rect.r, mg = rect.g, mb = rect.b, ma = rect.a;

  if (!texture) {
    for (int y = yFirst; y < yEnd; ++y) {
      auto* row = reinterpret_cast<Uint32*>(base + y * target->pitch);
      if (ma == 255) {
        std::fill(row + xFirst, row + xEnd, 0xFF000000u | (mr << 16) | (mg << 8) | mb);
      } else {
        for (int x = xFirst; x < xEnd; ++x) row[x] = Over(row[x], mr, mg, mb, ma);
      }
    }
    return;
  }

  // Texel coordinates at pixel centres, stepping linearly across the rectangle; the
  // columns are worked out once for all rows.
  const int tw = texture->w, th = texture->h;
  // Texels per pixel, negative for a flipped picture. With 64 texels, u from 0 to 0.5 and 16
  // pixels, the step is 2.
  const double uScale = (static_cast<double>(rect.u1) - rect.u0) * tw / (static_cast<double>(rect.x1) - rect.x0);
  const double vScale = (static_cast<double>(rect.v1) - rect.v0) * th / (static_cast<double>(rect.y1) - rect.y0);
  // Starting from xFirst rather than x0 keeps the picture in place when clipping cuts off its left
  // part. In the example above with x0 = 0, the first texels are 1, 3, 5.
  const double uAt0 = static_cast<double>(rect.u0) * tw + (xFirst + 0.5 - rect.x0) * uScale;
  const double vAt0 = static_cast<double>(rect.v0) * th + (yFirst + 0.5 - rect.y0) * vScale;
  // Kept between calls to save allocations. It only grows, so just the first width entries belong
  // to this call.
  static thread_local std::vector<int> columns;
  const int width = xEnd - xFirst;
  if (columns.size() < static_cast<std::size_t>(width)) columns.resize(static_cast<std::size_t>(width));
  for (int i = 0; i < width; ++i)
    columns[static_cast<std::size_t>(i)] = std::clamp(static_cast<int>(std::floor(uAt0 + i * uScale)), 0, tw - 1);
  const int* col = columns.data();
  if (texture->format->format == SDL_PIXELFORMAT_ABGR8888) {
    TexturedRows<true>(target, texture, col, width, xFirst, yFirst, yEnd, vAt0, vScale, rect);
  } else {
    TexturedRows<false>(target, texture, col, width, xFirst, yFirst, yEnd, vAt0, vScale, rect);
  }
}

}  // namespace Engine::SoftBlit
