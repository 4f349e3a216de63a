#include "tools/economy/SimPlots.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/io/Resources.h"

namespace Tools::Economy {
namespace {

constexpr int PLOT_WIDTH = 1600, PLOT_HEIGHT = 600;
constexpr int PLOT_LEFT = 90, PLOT_RIGHT = 200, PLOT_TOP = 50, PLOT_BOTTOM = 60;
constexpr Uint32 SERIES_COLOURS[] = {0xFF1B9E4B, 0xFF2060D0, 0xFFD95F02, 0xFF7570B3, 0xFFE7298A,
                                     0xFF66A61E, 0xFFE6AB02, 0xFFA6761D, 0xFF1F78B4, 0xFF666666};

struct Series {
  std::string name;
  Uint32 colour = 0xFF000000;
  std::vector<std::pair<double, double>> points;  // x, y
  bool dots = false;
};

// One chart: a white page, axes from 0, a few grid lines with their values, the series and
// a legend on the right.
class Chart {
 public:
  Chart(std::string title, std::string xLabel, std::string yLabel)
      : m_title(std::move(title)), m_xLabel(std::move(xLabel)), m_yLabel(std::move(yLabel)) {}
  void Add(Series series) { m_series.push_back(std::move(series)); }
  bool Write(const std::string& path, TTF_Font* font, std::string* error) const;

 private:
  std::string m_title, m_xLabel, m_yLabel;
  std::vector<Series> m_series;
};

void FillRect(SDL_Surface* s, int x0, int y0, int x1, int y1, Uint32 argb) {
  SDL_Rect r{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
  SDL_FillRect(s, &r, argb);
}

void Label(SDL_Surface* s, TTF_Font* font, const std::string& text, int x, int y, bool alignRight = false) {
  if (!font || text.empty()) return;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 40, 40, 255});
  if (!rendered) return;
  SDL_Rect to{alignRight ? x - rendered->w : x, y - rendered->h / 2, rendered->w, rendered->h};
  SDL_BlitSurface(rendered, nullptr, s, &to);
  SDL_FreeSurface(rendered);
}

// A round step for about five grid lines up to top.
double GridStep(double top) {
  const double raw = std::max(top / 5.0, 1e-9);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * power) return m * power;
  return 10.0 * power;
}

std::string Number(double v) {
  char text[32];
  if (std::fabs(v - std::round(v)) < 1e-9) std::snprintf(text, sizeof text, "%.0f", v);
  else std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

bool Chart::Write(const std::string& path, TTF_Font* font, std::string* error) const {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, PLOT_WIDTH, PLOT_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  if (!surface) {
    if (error) *error = std::string("cannot make the plot image: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* s = surface.get();
  FillRect(s, 0, 0, PLOT_WIDTH - 1, PLOT_HEIGHT - 1, 0xFFFFFFFF);
  double xMax = 1.0, yMax = 1.0;
  for (const Series& series : m_series)
    for (const auto& [x, y] : series.points) {
      xMax = std::max(xMax, x);
      yMax = std::max(yMax, y);
    }
  const double xStep = GridStep(xMax), yStep = GridStep(yMax);
  xMax = std::ceil(xMax / xStep) * xStep;
  yMax = std::ceil(yMax / yStep) * yStep;
  const int x0 = PLOT_LEFT, x1 = PLOT_WIDTH - PLOT_RIGHT, y0 = PLOT_HEIGHT - PLOT_BOTTOM, y1 = PLOT_TOP;
  auto px = [&](double x) { return x0 + static_cast<int>(std::lround(x / xMax * (x1 - x0))); };
  auto py = [&](double y) { return y0 - static_cast<int>(std::lround(std::clamp(y, 0.0, yMax) / yMax * (y0 - y1))); };

  for (double v = 0; v <= yMax + 1e-9; v += yStep) {
    FillRect(s, x0, py(v), x1, py(v), 0xFFE4E4E4);
    Label(s, font, Number(v), x0 - 8, py(v), true);
  }
  for (double v = 0; v <= xMax + 1e-9; v += xStep) {
    FillRect(s, px(v), y0, px(v), y1, 0xFFE4E4E4);
    Label(s, font, Number(v), px(v) - 8, y0 + 16);
  }
  for (const Series& series : m_series) {
    for (std::size_t i = 0; i < series.points.size(); ++i) {
      const int x = px(series.points[i].first), y = py(series.points[i].second);
      if (series.dots) {
        FillRect(s, x - 1, y - 1, x + 1, y + 1, series.colour);
        continue;
      }
      // Steps joined to the previous point, so a flat run and a sudden drop both show.
      const int prevX = i == 0 ? x : px(series.points[i - 1].first);
      const int prevY = i == 0 ? y : py(series.points[i - 1].second);
      FillRect(s, prevX, prevY, x, prevY + 1, series.colour);
      FillRect(s, x, prevY, x + 1, y, series.colour);
    }
  }
  FillRect(s, x0, y0, x1, y0 + 1, 0xFF000000);
  FillRect(s, x0 - 1, y1, x0, y0, 0xFF000000);
  Label(s, font, m_title, x0, PLOT_TOP / 2);
  Label(s, font, m_xLabel, (x0 + x1) / 2, PLOT_HEIGHT - PLOT_BOTTOM / 3);
  Label(s, font, m_yLabel, x0 + 8, y1 + 14);
  int legendY = PLOT_TOP + 10;
  for (const Series& series : m_series) {
    FillRect(s, x1 + 20, legendY - 5, x1 + 40, legendY + 5, series.colour);
    Label(s, font, series.name, x1 + 48, legendY);
    legendY += 28;
  }
  if (IMG_SavePNG(s, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace

bool WriteSimPlots(const SimReport& report, const std::filesystem::path& dir, std::string* error) {
  const bool ttf = TTF_WasInit() || TTF_Init() == 0;
  TTF_Font* font = ttf ? TTF_OpenFont((Engine::Resources::ContentRoot() + "/Fonts/Quicksand-Medium.ttf").c_str(), 18) : nullptr;

  // Cash and points on one chart: cash in hundredths would dwarf nothing, so each is
  // scaled to its own final total (the legend names the totals).
  std::int64_t cash = 0, points = 0;
  for (const LevelRecord& r : report.Levels()) {
    cash += r.cashCents;
    points += r.points;
  }
  Series cashLine{"cash " + CentsText(cash), SERIES_COLOURS[0], {}, false};
  Series pointLine{"points " + std::to_string(points), SERIES_COLOURS[1], {}, false};
  std::int64_t runCash = 0, runPoints = 0;
  for (const LevelRecord& r : report.Levels()) {
    runCash += r.cashCents;
    runPoints += r.points;
    cashLine.points.emplace_back(r.play, cash > 0 ? 100.0 * static_cast<double>(runCash) / static_cast<double>(cash) : 0.0);
    pointLine.points.emplace_back(r.play, points > 0 ? 100.0 * static_cast<double>(runPoints) / static_cast<double>(points) : 0.0);
  }
  Chart cumulative("Cash and points paid so far (percent of the final total)", "levels played", "% of total");
  cumulative.Add(std::move(cashLine));
  cumulative.Add(std::move(pointLine));

  Series cashLevels{"promised cash", SERIES_COLOURS[0], {}, true};
  Series pointLevels{"promised points", SERIES_COLOURS[1], {}, true};
  Series replays{"replay", 0xFF999999, {}, true};
  Series average{"50-level average", SERIES_COLOURS[2], {}, false};
  std::vector<double> window;
  double windowSum = 0;
  for (const LevelRecord& r : report.Levels()) {
    const double value = static_cast<double>(r.cashCents) / 100.0;
    Series& into = r.replay ? replays : r.hint == 0 ? cashLevels : pointLevels;
    into.points.emplace_back(r.level, value);
    if (r.replay) continue;
    window.push_back(value);
    windowSum += value;
    if (window.size() > 50) {
      windowSum -= window[window.size() - 51];
    }
    const double n = static_cast<double>(std::min<std::size_t>(window.size(), 50));
    average.points.emplace_back(r.level, windowSum / n);
  }
  Chart byLevel("Cash paid by each level", "level number", "cash");
  byLevel.Add(std::move(cashLevels));
  byLevel.Add(std::move(pointLevels));
  byLevel.Add(std::move(replays));
  byLevel.Add(std::move(average));

  Chart left("Draws left in total per prize group, at the end of each day", "day", "draws left");
  std::vector<Series> groups;
  for (const auto& [day, rows] : report.Days()) {
    for (const GroupLeft& g : rows) {
      if (g.total < 0) continue;
      auto it = std::find_if(groups.begin(), groups.end(), [&](const Series& s) { return s.name.rfind(std::to_string(g.group) + " ", 0) == 0; });
      if (it == groups.end()) {
        groups.push_back({std::to_string(g.group) + " " + g.list,
                          SERIES_COLOURS[groups.size() % (sizeof SERIES_COLOURS / sizeof SERIES_COLOURS[0])], {}, false});
        it = groups.end() - 1;
        if (day > 1) it->points.emplace_back(day - 1, g.total);
      }
      it->points.emplace_back(day, g.total);
    }
  }
  for (Series& g : groups) left.Add(std::move(g));

  const bool ok = cumulative.Write((dir / "cumulative.png").string(), font, error) &&
                  byLevel.Write((dir / "cash-by-level.png").string(), font, error) &&
                  left.Write((dir / "draws-left.png").string(), font, error);
  if (font) TTF_CloseFont(font);
  return ok;
}

}  // namespace Tools::Economy
