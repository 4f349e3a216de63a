// SoftBlit: axis-aligned quads drawn straight into a 32-bit ARGB surface, for the
// software renderer that takes screenshots. Nearly every quad of a UI frame is an
// upright rectangle with one colour, and SDL's triangle filler is many times slower
// than a plain loop over the covered pixels; drawing from the sprite's or glyph page's
// own surface also spares a texture copy of each picture.
//
// The result matches SDL's software triangles: the pixels whose centres lie inside the
// rectangle (left and top edges included), nearest texel at the pixel centre, the
// colour multiplying the texel, and "over" blending with SDL's integer rounding.
#pragma once
#include <cstdint>

#include "engine/render/DrawList.h"

struct SDL_Surface;

namespace Engine::SoftBlit {

// An upright rectangle with texture coordinates that follow its axes (flips allowed)
// and the same colour at every corner.
struct Rect {
  float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;  // pixels, x0 < x1, y0 < y1
  float u0 = 0.f, v0 = 0.f, u1 = 0.f, v1 = 0.f;  // texture coordinates at (x0, y0) and (x1, y1)
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Reads the quad of four corners as an upright rectangle; false when it is rotated,
// skewed, shaded or has no area (such quads go to the triangle filler).
bool AsRect(const DrawVertex corners[4], Rect& out);

// The clip box in target pixels, [x0, x1) x [y0, y1).
struct Clip {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Blends the rectangle into target (ARGB8888) inside clip; texture is an ARGB8888 or
// ABGR8888 surface, or null for a flat colour.
void Draw(SDL_Surface* target, const Clip& clip, const Rect& rect, const SDL_Surface* texture);

}  // namespace Engine::SoftBlit
