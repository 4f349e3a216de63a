// tessera-tool board cover FILE --shape I --at X,Y: the board cells that shape I covers
// when its anchor lies on (X, Y), as the board computes them.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "puzzle/PlacementRules.h"
#include "tools/LevelFiles.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {

bool ParseIntArg(const std::string& text, int& out) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used);
    if (used != text.size() || v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int RunBoardCover(const Args& args) {
  using namespace Tessera::Blocks;
  const Args files = Positionals(args, {"--shape", "--at"});
  const std::string shapeArg = FlagValue(args, "--shape"), atArg = FlagValue(args, "--at");
  int shapeIndex = 0, x = 0, y = 0;
  const auto comma = atArg.find(',');
  if (files.size() != 1 || !ParseIntArg(shapeArg, shapeIndex) || comma == std::string::npos ||
      !ParseIntArg(atArg.substr(0, comma), x) || !ParseIntArg(atArg.substr(comma + 1), y)) {
    std::fprintf(stderr, "usage: tessera-tool board cover FILE --shape I --at X,Y\n");
    return 2;
  }
  std::string error;
  auto level = LoadLevelFile(files[0], &error);
  if (!level) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const auto& shapes = level->Shapes();
  if (shapeIndex < 0 || shapeIndex >= static_cast<int>(shapes.size())) {
    std::fprintf(stderr, "%s: the level has no shape %d (it has %zu)\n", files[0].c_str(), shapeIndex,
                 shapes.size());
    return 1;
  }
  const auto& shape = shapes[static_cast<std::size_t>(shapeIndex)];
  nlohmann::json out;
  auto tiles = PlacementRules::GetShapeGridTiles(*level, shape, shape.Anchor(), Tessera::CellPos(x, y));
  if (!tiles) {
    out["cells"] = nullptr;
  } else {
    out["cells"] = nlohmann::json::array();
    for (const auto& t : *tiles) {
      if (t) {
        out["cells"].push_back(nlohmann::json::array({t->x, t->y}));
      } else {
        out["cells"].push_back(nullptr);
      }
    }
  }
  std::printf("%s\n", out.dump().c_str());
  return 0;
}

}  // namespace Tools
