// tessera-tool level curve SCENE [--plot PNG]: the difficulty of every shipped level in the
// order the player meets it (see PlayOrder.h), as JSON on stdout, one level per line, with
// the target curve's value; --plot also draws the chart. Exits 1 when a level cannot be
// read or solved.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "tools/CurvePlot.h"
#include "tools/LevelCommands.h"
#include "tools/LevelDifficulty.h"
#include "tools/LevelFiles.h"
#include "tools/PlayOrder.h"

namespace Tools {

using namespace Tessera::Blocks;

// The same limits as the validator, so both agree on what a level measures.
constexpr int CURVE_SOLUTION_LIMIT = 10;
constexpr std::int64_t CURVE_NODE_LIMIT = 5'000'000;

int RunLevelCurve(const Args& args) {
  const Args positionals = Positionals(args, {"--plot"});
  if (positionals.size() != 1 || (HasFlag(args, "--plot") && FlagValue(args, "--plot").empty())) {
    std::fprintf(stderr, "usage: tessera-tool level curve SCENE [--plot PNG]\n");
    return 2;
  }
  std::string error;
  const auto order = ReadPlayOrder(positionals[0], &error);
  if (!order) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  SolverOptions options;
  options.solutionLimit = CURVE_SOLUTION_LIMIT;
  options.nodeLimit = CURVE_NODE_LIMIT;

  int faults = 0, farOff = 0;
  std::vector<CurvePoint> points;
  std::printf("[");
  for (const auto& entry : *order) {
    const auto level = LoadLevelOrReport(entry.file);
    if (!level) {
      ++faults;
      continue;
    }
    const SolveResult r = Solve(*level, options);
    if (!r.complete || r.solutionCount == 0) {
      std::fprintf(stderr, "%s: %s\n", entry.file.c_str(), r.complete ? "no solution" : "the solver gave up");
      ++faults;
      continue;
    }
    const DifficultyMeasure m = MeasureDifficulty(*level, r);
    const CurvePoint point{entry.number, m.score, TargetDifficulty(entry.number),
                           FarOffCurve(m.score, entry.number)};
    farOff += point.farOff;
    points.push_back(point);
    nlohmann::ordered_json j;
    j["level"] = entry.number;
    j["bundle"] = entry.bundleName;
    j["pack"] = entry.packId;
    j["file"] = entry.file;
    j["kind"] = m.kind;
    j["searchNodes"] = m.searchNodes;
    j["forcedMoves"] = m.forcedMoves;
    j["shapes"] = m.shapes;
    j["cells"] = m.cells;
    j["solutions"] = r.solutionCount;
    j["difficulty"] = std::round(m.score * 100.0) / 100.0;
    j["target"] = std::round(point.target * 100.0) / 100.0;
    j["farOff"] = point.farOff;
    std::printf("%s\n%s", points.size() == 1 ? "" : ",", j.dump().c_str());
  }
  std::printf("\n]\n");
  std::fprintf(stderr, "%zu levels, %d far off the curve, %d faults\n", points.size(), farOff, faults);

  const std::string plot = FlagValue(args, "--plot");
  if (!plot.empty() && !WriteCurvePlot(points, plot, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return faults == 0 ? 0 : 1;
}

}  // namespace Tools
