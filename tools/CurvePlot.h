// CurvePlot: a PNG chart of level difficulty over level numbers: the target curve with
// its tolerance band, and one dot per level (red when far off the curve), with labelled
// axes and a legend (drawn by the simulator's chart writer).
#pragma once
#include <string>
#include <vector>

namespace Tools {

struct CurvePoint {
  int number = 0;
  double score = 0.0;
  double target = 0.0;
  bool farOff = false;
};

// Writes the chart; false with the reason in error when the file cannot be written.
bool WriteCurvePlot(const std::vector<CurvePoint>& points, const std::string& path, std::string* error);

}  // namespace Tools
