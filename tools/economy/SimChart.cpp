/*
 * Turns series of points into one PNG, drawing straight onto an SDL surface in memory. Write works
 * in a fixed order: it lays out the legend to learn the image height, finds the top of each axis,
 * rounds the value axes up to whole grid steps, and only then maps values to pixels. Later drawing
 * covers earlier drawing, so bands come first, then grid, axes, series and text. Without a font
 * the text helpers draw nothing and report zero width, so the chart still gets its shapes. Each
 * call makes and frees its own surfaces, while the font stays the caller's.
 */
#include "tools/economy/SimChart.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/io/Resources.h"

namespace Tools::Economy {
namespace {

constexpr int CHART_WIDTH = 1600, CHART_PLOT_HEIGHT = 520;
constexpr int CHART_LEFT = 110, CHART_RIGHT = 40, CHART_RIGHT_AXIS = 110, CHART_TOP = 70;
constexpr int CHART_AXIS_TEXT = 60;  // under the plot: the x values and the x label
constexpr int CHART_LEGEND_ROW = 30;
constexpr Uint32 CHART_INK = 0xFF282828, CHART_GRID = 0xFFE2E2E2;
constexpr SDL_Color CHART_TEXT{40, 40, 40, 255};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

enum class Align { Left, Centre, Right };

// Both corners are inclusive and may come in either order, hence the min, abs and + 1: x from 5 to
// 5 is one pixel wide. The colour is written unconverted, so the surface has to be ARGB8888.
void Fill(SDL_Surface* s, int x0, int y0, int x1, int y1, Uint32 argb) {
  SDL_Rect r{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
  SDL_FillRect(s, &r, argb);
}

// A colour mixed with white: the pale shade of a band.
Uint32 Pale(Uint32 argb, double amount) {
  // Each channel keeps only the given share of its distance from white: at 0.13 a channel of 0
  // becomes 222 and one of 255 stays 255. The result is opaque whatever alpha came in.
  auto mix = [&](int shift) {
    const double c = static_cast<double>((argb >> shift) & 0xFF);
    return static_cast<Uint32>(std::lround(255.0 - (255.0 - c) * amount)) << shift;
  };
  return 0xFF000000 | mix(16) | mix(8) | mix(0);
}

// A thick line, pixel by pixel (Bresenham).
void Line(SDL_Surface* s, int x0, int y0, int x1, int y1, Uint32 argb) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // dy is kept negative, so err balances both directions in one sum and the same loop serves every
  // slope. Each step moves x, y or both by one pixel until the end point is reached exactly.
  int err = dx + dy;
  for (;;) {
    // A block of 2 by 2 pixels at each point gives the thickness, reaching one pixel right of and
    // below the true line.
    Fill(s, x0, y0, x0 + 1, y0 + 1, argb);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Null stands for a missing font, empty text or a failed rendering, and TurnLeft and Put both
// accept it, so callers need no checks.
SurfacePtr Render(TTF_Font* font, const std::string& text) {
  if (!font || text.empty()) return SurfacePtr(nullptr, &SDL_FreeSurface);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), CHART_TEXT);
  if (!rendered) return SurfacePtr(nullptr, &SDL_FreeSurface);
  // TurnLeft reads pixels as 32-bit values, so the format is fixed here. The first surface is
  // freed next, whether or not the conversion worked.
  SurfacePtr out(SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  SDL_FreeSurface(rendered);
  if (out) SDL_SetSurfaceBlendMode(out.get(), SDL_BLENDMODE_BLEND);
  return out;
}

// The text turned a quarter to the left, to read upwards beside a value axis.
SurfacePtr TurnLeft(SurfacePtr text) {
  if (!text) return text;
  SurfacePtr turned(SDL_CreateRGBSurfaceWithFormat(0, text->h, text->w, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  if (!turned) return SurfacePtr(nullptr, &SDL_FreeSurface);
  SDL_SetSurfaceBlendMode(turned.get(), SDL_BLENDMODE_BLEND);
  for (int y = 0; y < text->h; ++y) {
    // Rows are found through pitch, in bytes, because a surface row may be longer than its pixels
    // need.
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(text->pixels) + y * text->pitch);
    for (int x = 0; x < text->w; ++x) {
      // Pixel (x, y) goes to column y, row w - 1 - x: the left end of the text lands at the
      // bottom, and its top edge faces left.
      auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(turned->pixels) + (text->w - 1 - x) * turned->pitch);
      to[y] = from[x];
    }
  }
  return turned;
}

// Puts a rendered text with its middle at height y; returns its width.
int Put(SDL_Surface* s, const SurfacePtr& text, int x, int y, Align align) {
  if (!text) return 0;
  const int left = align == Align::Left ? x : align == Align::Centre ? x - text->w / 2 : x - text->w;
  SDL_Rect to{left, y - text->h / 2, text->w, text->h};
  SDL_BlitSurface(text.get(), nullptr, s, &to);
  return text->w;
}

int Put(SDL_Surface* s, TTF_Font* font, const std::string& text, int x, int y, Align align) {
  return Put(s, Render(font, text), x, y, align);
}

int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (font && !text.empty() && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) return w;
  return 0;
}

struct LegendSlot {
  int x, row;
};

constexpr int LEGEND_SWATCH = 28, LEGEND_GAP = 36;

// Legend entries flow left to right under the chart and wrap at its width.
std::vector<LegendSlot> LayOutLegend(const std::vector<ChartSeries>& series, TTF_Font* font, int width) {
  std::vector<LegendSlot> slots;
  int x = 0, row = 0;
  for (const ChartSeries& s : series) {
    const int w = LEGEND_SWATCH + 8 + TextWidth(font, s.name);
    if (x > 0 && x + w > width) {
      x = 0;
      ++row;
    }
    slots.push_back({x, row});
    x += w + LEGEND_GAP;
  }
  return slots;
}

}  // namespace

TTF_Font* OpenChartFont() {
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  return TTF_OpenFont((Engine::Resources::ContentRoot() + "/Fonts/Quicksand-Medium.ttf").c_str(), 18);
}

// The raw step is split into a power of ten and a factor, and the factor is rounded up to 1, 2, 5
// or 10. For a top of 1234 and 6 lines, raw is about 205.7 and the power 100, so 200 is too small
// and the step is 500. Rounding up means there may be fewer lines than asked for. The floor of
// 1e-9 keeps the logarithm defined when top is 0.
double ChartGridStep(double top, int lines) {
  const double raw = std::max(top / std::max(lines, 1), 1e-9);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (raw <= m * power * (1 + 1e-9)) return m * power;
  return 10.0 * power;
}

std::string ChartNumber(double value, double step) {
  // A step of 0.05 has -log10 of about 1.3, which gives 2 decimals; a step of 500 gives a negative
  // number, clamped to 0. The small subtraction stops rounding error from adding a decimal at
  // exact powers of ten.
  const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

SimChart::SimChart(std::string title, std::string xLabel, std::string yLabel)
    : m_title(std::move(title)), m_xLabel(std::move(xLabel)), m_yLabel(std::move(yLabel)) {}

bool SimChart::Write(const std::string& path, TTF_Font* font, std::string* error) const {
  const bool right = !m_rightLabel.empty();
  const int x0 = CHART_LEFT, x1 = CHART_WIDTH - (right ? CHART_RIGHT_AXIS : CHART_RIGHT);
  // Pixel rows count downwards, so y0, the bottom of the plot where value 0 lies, is the larger
  // number.
  const int y1 = CHART_TOP, y0 = CHART_TOP + CHART_PLOT_HEIGHT;
  const std::vector<LegendSlot> legend = LayOutLegend(m_series, font, x1 - x0);
  const int rows = legend.empty() ? 0 : legend.back().row + 1;
  const int height = y0 + CHART_AXIS_TEXT + rows * CHART_LEGEND_ROW + 16;

  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, CHART_WIDTH, height, 32, SDL_PIXELFORMAT_ARGB8888),
                     &SDL_FreeSurface);
  if (!surface) {
    if (error) *error = std::string("cannot make the plot image: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* s = surface.get();
  Fill(s, 0, 0, CHART_WIDTH - 1, height - 1, 0xFFFFFFFF);

  // xMax starts at 1 so that a chart without points still has a width to divide by. The value tops
  // start at 0 and become 1 below only if nothing positive was found.
  double xMax = 1.0, yMax = 0.0, rMax = 0.0;
  for (const ChartSeries& series : m_series)
    for (const auto& [x, y] : series.points) {
      xMax = std::max(xMax, x);
      double& top = series.rightAxis ? rMax : yMax;
      top = std::max(top, y);
    }
  if (yMax <= 0) yMax = 1.0;
  if (rMax <= 0) rMax = 1.0;
  const double yStep = ChartGridStep(yMax, 6);
  // With a largest value of 1234 the step is 500, giving 3 intervals and an axis top of 1500. The
  // subtraction avoids an extra empty interval when the value already lies on a grid line.
  const int intervals = std::max(1, static_cast<int>(std::ceil(yMax / yStep - 1e-9)));
  yMax = yStep * intervals;
  // The right axis shares the grid lines: as many intervals, its own round step.
  const double rStep = ChartGridStep(rMax, intervals);
  rMax = rStep * intervals;
  // Unlike the value axes, xMax is not rounded up, so the last x grid line may stand short of the
  // right edge.
  const double xStep = ChartGridStep(xMax, 10);

  // Values outside the axis are clamped to its ends, so a negative value is drawn at 0 and no
  // point leaves the plot.
  auto px = [&](double x) { return x0 + static_cast<int>(std::lround(std::clamp(x, 0.0, xMax) / xMax * (x1 - x0))); };
  auto py = [&](double y, bool onRight) {
    const double top = onRight ? rMax : yMax;
    return y0 - static_cast<int>(std::lround(std::clamp(y, 0.0, top) / top * (y0 - y1)));
  };

  for (const ChartBand& band : m_bands) Fill(s, px(band.from), y1, px(band.to), y0, Pale(band.colour, 0.13));
  for (int i = 0; i <= intervals; ++i) {
    const int y = py(yStep * i, false);
    if (i > 0) Fill(s, x0, y, x1, y, CHART_GRID);
    Fill(s, x0 - 6, y, x0, y, CHART_INK);
    Put(s, font, ChartNumber(yStep * i, yStep), x0 - 10, y, Align::Right);
    if (right) {
      Fill(s, x1, y, x1 + 6, y, CHART_INK);
      Put(s, font, ChartNumber(rStep * i, rStep), x1 + 10, y, Align::Left);
    }
  }
  // The slack lets the last grid line appear even when repeated adding has carried v slightly past
  // xMax.
  for (double v = 0; v <= xMax + 1e-9; v += xStep) {
    const int x = px(v);
    if (v > 0) Fill(s, x, y1, x, y0, CHART_GRID);
    Fill(s, x, y0, x, y0 + 6, CHART_INK);
    Put(s, font, ChartNumber(v, xStep), x, y0 + 18, Align::Centre);
  }

  // The axes go under the series, so a series at 0 still shows in its colour.
  Fill(s, x0, y0, x1, y0 + 1, CHART_INK);
  Fill(s, x0 - 1, y1, x0, y0, CHART_INK);
  if (right) Fill(s, x1, y1, x1 + 1, y0, CHART_INK);

  for (const ChartSeries& series : m_series) {
    if (series.style == ChartSeries::Style::Range) {
      const Uint32 pale = Pale(series.colour, 0.2);
      // A point needs its low to be drawn, so the shorter of the two lists ends the area.
      for (std::size_t i = 0; i < series.points.size() && i < series.lows.size(); ++i) {
        const int from = px(series.points[i].first);
        // Each bar stops one pixel before the next point, as Fill includes its end. The max keeps
        // it at least one pixel wide when two points share a pixel column; the last point has no
        // successor and gets a single column.
        const int to = i + 1 < series.points.size() ? std::max(from, px(series.points[i + 1].first) - 1) : from;
        Fill(s, from, py(series.lows[i], series.rightAxis), to, py(series.points[i].second, series.rightAxis), pale);
      }
      continue;
    }
    if (series.style == ChartSeries::Style::Dots) {
      for (const auto& [x, y] : series.points) {
        const int cx = px(x), cy = py(y, series.rightAxis);
        Fill(s, cx - 1, cy - 1, cx + 1, cy + 1, series.colour);
      }
      continue;
    }
    for (std::size_t i = 1; i < series.points.size(); ++i) {
      const int ax = px(series.points[i - 1].first), ay = py(series.points[i - 1].second, series.rightAxis);
      const int bx = px(series.points[i].first), by = py(series.points[i].second, series.rightAxis);
      if (series.style == ChartSeries::Style::Line) {
        Line(s, ax, ay, bx, by, series.colour);
      } else {
        // Steps: flat to the next x, then straight to its value, so a plateau and a drop both show.
        Fill(s, ax, ay, bx, ay + 1, series.colour);
        Fill(s, bx, ay, bx + 1, by, series.colour);
      }
    }
    // The loop above joins pairs, so a lone point would leave no trace; it gets a square of 5 by 5
    // pixels instead.
    if (series.points.size() == 1) {
      const int x = px(series.points[0].first), y = py(series.points[0].second, series.rightAxis);
      Fill(s, x - 2, y - 2, x + 2, y + 2, series.colour);
    }
  }

  Put(s, font, m_title, x0, CHART_TOP / 2, Align::Left);
  Put(s, font, m_xLabel, (x0 + x1) / 2, y0 + 44, Align::Centre);
  Put(s, TurnLeft(Render(font, m_yLabel)), 24, (y0 + y1) / 2, Align::Centre);
  if (right) Put(s, TurnLeft(Render(font, m_rightLabel)), CHART_WIDTH - 24, (y0 + y1) / 2, Align::Centre);

  // This is the middle of the first legend row, since both the swatches and the text are centred
  // on y.
  const int legendTop = y0 + CHART_AXIS_TEXT + CHART_LEGEND_ROW / 2 + 4;
  for (std::size_t i = 0; i < m_series.size(); ++i) {
    const int x = x0 + legend[i].x, y = legendTop + legend[i].row * CHART_LEGEND_ROW;
    switch (m_series[i].style) {
      case ChartSeries::Style::Range: Fill(s, x, y - 8, x + LEGEND_SWATCH, y + 8, Pale(m_series[i].colour, 0.2)); break;
      case ChartSeries::Style::Dots: Fill(s, x + LEGEND_SWATCH / 2 - 3, y - 3, x + LEGEND_SWATCH / 2 + 3, y + 3, m_series[i].colour); break;
      default: Fill(s, x, y - 2, x + LEGEND_SWATCH, y + 2, m_series[i].colour);
    }
    Put(s, font, m_series[i].name, x + LEGEND_SWATCH + 8, y, Align::Left);
  }

  // IMG_SavePNG returns 0 on success. The surface is released by its owner on either way out.
  if (IMG_SavePNG(s, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace Tools::Economy
