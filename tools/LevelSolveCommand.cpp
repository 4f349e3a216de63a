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
  const Args files = Positionals(args, {"--limit"});
  Tessera::Blocks::SolverOptions options;
  try {
    options.solutionLimit = std::stoi(FlagValue(args, "--limit", "100"));
  } catch (const std::exception&) {
    options.solutionLimit = 0;
  }
  if (files.size() != 1 || options.solutionLimit < 1) {
    std::fprintf(stderr, "usage: tessera-tool level solve FILE [--limit N]\n");
    return 2;
  }
  std::string error;
  auto level = LoadLevelFile(files[0], &error);
  if (!level) {
    std::fprintf(stderr, "%s\n", error.c_str());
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
