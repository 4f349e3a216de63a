// The chart writer: round grid steps with the decimals they need, and every series visible
// in the picture (lines, steps, dots, ranges), one on the x axis or the right axis included.
#include <gtest/gtest.h>

#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "tools/economy/SimChart.h"

namespace Tools::Economy {
namespace {

TEST(SimChartTest, GridStepsAreRoundAndNumbersShowTheirStep) {
  // The expected step is the smallest round number not below top / lines: 1580 / 10 is 158, which
  // gives 200, and 0.063 / 6 is 0.0105, which gives 0.02. The text shows as many decimals as the
  // step needs.
  const struct {
    double top;
    int lines;
    double step;
    double value;
    const char* text;
  } cases[] = {
      {100, 5, 20, 40, "40"},       {1580, 10, 200, 1400, "1400"}, {0.8, 6, 0.2, 0.6, "0.6"},
      {0.063, 6, 0.02, 0.04, "0.04"}, {5, 5, 1, 3, "3"},           {87203, 6, 20000, 60000, "60000"},
      {7, 6, 2, 2, "2"},
  };
  for (const auto& c : cases) {
    const double step = ChartGridStep(c.top, c.lines);
    // The tolerance is relative to the step, because values such as 0.02 have no exact binary
    // form.
    EXPECT_NEAR(step, c.step, c.step * 1e-9) << c.top << " in " << c.lines;
    EXPECT_EQ(ChartNumber(c.value, step), c.text) << c.top;
  }
}

// Only an exact match counts, so pixels blended at a line's edge do not make a series visible.
bool Shows(const PngProbe& png, Rgb colour) {
  for (int y = 0; y < png.Height(); ++y)
    for (int x = 0; x < png.Width(); ++x) {
      const Rgb p = png.At(x, y);
      if (p.r == colour.r && p.g == colour.g && p.b == colour.b) return true;
    }
  return false;
}

TEST(SimChartTest, EverySeriesShowsEvenOnAnAxis) {
  TempDir dir;
  SimChart chart("title", "x", "y");
  chart.SetRightAxis("right");
  // With y at 0 throughout, this line lies right on the x axis, where the axis could cover it.
  chart.Add({"on the x axis", 0xFFD00000, ChartSeries::Style::Line, false, {{0, 0}, {50, 0}, {100, 0}}});
  chart.Add({"rising", 0xFF00A000, ChartSeries::Style::Steps, false, {{0, 1}, {100, 4}}});
  chart.Add({"right axis", 0xFF0000C0, ChartSeries::Style::Line, true, {{0, 3000}, {100, 9000}}});
  chart.Add({"dots", 0xFFC000C0, ChartSeries::Style::Dots, false, {{10, 2}, {90, 3}}});
  chart.Add({"range", 0xFF8000FF, ChartSeries::Style::Range, false, {{0, 3}, {60, 3.5}}, {1, 1.5}});
  chart.AddBand({20, 40, 0xFF0000C0});
  ASSERT_TRUE(chart.Write(dir.File("chart.png"), nullptr, nullptr));
  const PngProbe png(dir.File("chart.png"));
  ASSERT_TRUE(png.Ok());
  EXPECT_TRUE(Shows(png, {208, 0, 0}));
  EXPECT_TRUE(Shows(png, {0, 160, 0}));
  EXPECT_TRUE(Shows(png, {0, 0, 192}));
  EXPECT_TRUE(Shows(png, {192, 0, 192}));
  // The range's colour 0x8000FF at one fifth strength over white: red 255 - 127 / 5 is about 230,
  // green 255 - 255 / 5 is 204 and blue stays 255.
  EXPECT_TRUE(Shows(png, {230, 204, 255}));  // the range's pale shade
}

TEST(SimChartTest, AnUnwritablePathIsReported) {
  SimChart chart("title", "x", "y");
  std::string error;
  // The folder does not exist, so writing fails, and the message must name the full path.
  EXPECT_FALSE(chart.Write("/nonexistent/folder/chart.png", nullptr, &error));
  EXPECT_NE(error.find("cannot write /nonexistent/folder/chart.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tools::Economy
