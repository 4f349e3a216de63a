#include "tools/CurvePlot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/LevelDifficulty.h"

namespace Tools {
namespace {

constexpr int WIDTH = 1600, HEIGHT = 500, MARGIN = 40;

struct Canvas {
  SDL_Surface* surface;
  void Fill(int x0, int y0, int x1, int y1, Uint32 argb) {
    SDL_Rect r{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
    SDL_FillRect(surface, &r, argb);
  }
};

}  // namespace

bool WriteCurvePlot(const std::vector<CurvePoint>& points, const std::string& path, std::string* error) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  if (!surface) {
    if (error) *error = std::string("cannot make the plot image: ") + SDL_GetError();
    return false;
  }
  Canvas c{surface.get()};
  c.Fill(0, 0, WIDTH - 1, HEIGHT - 1, 0xFFFFFFFF);

  const int count = std::max<int>(1, static_cast<int>(points.size()));
  double top = 1.0;
  for (const auto& p : points) top = std::max({top, p.score, p.target + CURVE_TOLERANCE});
  top = std::ceil(top / 5.0) * 5.0;
  auto px = [&](int number) {
    return MARGIN + (number - 1) * (WIDTH - 2 * MARGIN - 1) / std::max(1, count - 1);
  };
  auto py = [&](double v) {
    v = std::clamp(v, 0.0, top);
    return HEIGHT - MARGIN - static_cast<int>(std::lround(v / top * (HEIGHT - 2 * MARGIN)));
  };

  // Grid: a line every 5 score points and every 500 levels.
  for (double v = 0; v <= top; v += 5.0) c.Fill(MARGIN, py(v), WIDTH - MARGIN, py(v), 0xFFE0E0E0);
  for (int n = 1; n <= count; n += 500) c.Fill(px(n), MARGIN, px(n), HEIGHT - MARGIN, 0xFFE0E0E0);
  // Tolerance band and target line.
  for (const auto& p : points)
    c.Fill(px(p.number), py(p.target - CURVE_TOLERANCE), px(p.number), py(p.target + CURVE_TOLERANCE),
           0xFFD8E8FF);
  // The target as one line: each step joins the previous value, so the drops stay visible.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int x = px(points[i].number), y = py(points[i].target);
    const int from = i == 0 ? y : py(points[i - 1].target);
    c.Fill(x, from, x + 1, y, 0xFF2050C0);
  }
  // The levels.
  for (const auto& p : points) {
    const int x = px(p.number), y = py(p.score);
    c.Fill(x - 1, y - 1, x + 1, y + 1, p.farOff ? 0xFFE02020 : 0xFF303030);
  }
  // Axes.
  c.Fill(MARGIN, HEIGHT - MARGIN, WIDTH - MARGIN, HEIGHT - MARGIN, 0xFF000000);
  c.Fill(MARGIN, MARGIN, MARGIN, HEIGHT - MARGIN, 0xFF000000);

  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace Tools
