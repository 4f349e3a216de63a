// tessera-tool level solve FILE [--limit N]: solution count, difficulty figures and one
// solution (anchor cell per shape) of a level.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "puzzle/Solver.h"
#include "tools/LevelFiles.h"
#include "tools/ToolCommand.h"

namespace Tools {

int RunLevelSolve(const Args& args) {
  using namespace Tessera::Blocks;
  const char* usage = "usage: tessera-tool level solve FILE [--limit N]\n";
  const Args files = Positionals(args, {"--limit"});
  SolverOptions options;
  options.solutionLimit = 100;
  if (!IntFlag("level solve", args, "--limit", 1, 1'000'000, options.solutionLimit) || files.size() != 1) {
    std::fputs(usage, stderr);
    return 2;
  }
  auto level = LoadLevelOrReport(files[0]);
  if (!level) return 1;
  // With nothing to place the search would count the empty placement as one solution,
  // but a level without shapes cannot be played, let alone won.
  if (level->Shapes().empty()) {
    std::fprintf(stderr, "%s: the level has no shapes, so there is nothing to place and no solution\n",
                 files[0].c_str());
    return 1;
  }
  const SolveResult r = Solve(*level, options);
  nlohmann::ordered_json out;
  out["solutions"] = r.solutionCount;
  out["atLimit"] = r.ReachedLimit(options);
  out["complete"] = r.complete;
  out["searchNodes"] = r.searchNodes;
  out["placementsPerShape"] = r.placementsPerShape;
  if (r.solution) {
    auto anchors = nlohmann::ordered_json::array();
    for (const auto& c : *r.solution) anchors.push_back({c.x, c.y});
    out["solution"] = std::move(anchors);
  } else {
    out["solution"] = nullptr;
  }
  std::printf("%s\n", out.dump().c_str());
  return 0;
}

}  // namespace Tools
