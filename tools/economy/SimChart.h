// SimChart: the small PNG chart writer behind the simulator's plots. A white page with a
// title, axes from 0 with round grid steps and their values, an optional second value axis
// on the right, pale bands behind stretches of the x axis, line, step, dot or range series,
// and a legend under the chart that wraps into as many rows as it needs.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Tools::Economy {

struct ChartSeries {
  // Range: a pale area from lows[i] up to each point's y, held until the next point.
  enum class Style { Line, Steps, Dots, Range };
  std::string name;
  std::uint32_t colour = 0xFF000000;  // ARGB
  Style style = Style::Line;
  bool rightAxis = false;  // measured on the right-hand axis
  std::vector<std::pair<double, double>> points;  // x, y in x order
  std::vector<double> lows;                       // Range: the bottom at each point
};

// A stretch of the x axis shaded in a pale version of a colour (a region, a phase).
struct ChartBand {
  double from = 0, to = 0;
  std::uint32_t colour = 0xFF000000;
};

class SimChart {
 public:
  SimChart(std::string title, std::string xLabel, std::string yLabel);
  // Gives the chart a second value axis on the right for the series that ask for it.
  void SetRightAxis(std::string label) { m_rightLabel = std::move(label); }
  void Add(ChartSeries series) { m_series.push_back(std::move(series)); }
  void AddBand(const ChartBand& band) { m_bands.push_back(band); }
  // Writes the PNG; false with the reason in error. Without a font there is no text.
  bool Write(const std::string& path, TTF_Font* font, std::string* error) const;

 private:
  std::string m_title, m_xLabel, m_yLabel, m_rightLabel;
  std::vector<ChartSeries> m_series;
  std::vector<ChartBand> m_bands;
};

// The content's font for chart text, or null when it cannot be opened (then the charts have
// no text). The caller closes it with TTF_CloseFont.
TTF_Font* OpenChartFont();

// A round grid step giving about `lines` lines from 0 to top (1, 2 or 5 times a power of 10).
double ChartGridStep(double top, int lines);

// A grid value as text with as many decimals as the step needs ("0.05", "1500").
std::string ChartNumber(double value, double step);

}  // namespace Tools::Economy
