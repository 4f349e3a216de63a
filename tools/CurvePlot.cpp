/*
 * Sorts level scores into chart series and has the simulator's chart writer save them as an image.
 * Every level adds to the band and the target line, and its dot goes to one of two series by its
 * farOff flag.
 */
#include "tools/CurvePlot.h"

#include <SDL_ttf.h>

#include "tools/LevelDifficulty.h"
#include "tools/economy/SimChart.h"

namespace Tools {

bool WriteCurvePlot(const std::vector<CurvePoint>& points, const std::string& path, std::string* error) {
  using Economy::ChartSeries;
  ChartSeries band{"within " + Economy::ChartNumber(CURVE_TOLERANCE, 1.0) + " of the target",
                            0xFF2050C0, ChartSeries::Style::Range, false, {}, {}};
  ChartSeries target{"target", 0xFF2050C0, ChartSeries::Style::Steps, false, {}, {}};
  ChartSeries onCurve{"a level", 0xFF303030, ChartSeries::Style::Dots, false, {}, {}};
  ChartSeries farOff{"a level far off the curve", 0xFFE02020, ChartSeries::Style::Dots, false, {}, {}};
  for (const CurvePoint& p : points) {
    // A range series keeps upper edges in points and lower edges in lows, so both must grow
    // together, one entry per level.
    band.points.emplace_back(p.number, p.target + CURVE_TOLERANCE);
    band.lows.push_back(p.target - CURVE_TOLERANCE);
    target.points.emplace_back(p.number, p.target);
    (p.farOff ? farOff : onCurve).points.emplace_back(p.number, p.score);
  }
  Economy::SimChart chart("Difficulty of each level by its number", "level number", "difficulty score");
  chart.Add(std::move(band));
  chart.Add(std::move(target));
  chart.Add(std::move(onCurve));
  chart.Add(std::move(farOff));
  // May be null; Write is called either way, and the font is closed only after it has been used.
  TTF_Font* font = Economy::OpenChartFont();
  const bool ok = chart.Write(path, font, error);
  if (font) TTF_CloseFont(font);
  return ok;
}

}  // namespace Tools
