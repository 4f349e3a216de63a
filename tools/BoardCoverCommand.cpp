// tessera-tool board cover FILE --shape I --at X,Y: the board cells that shape I covers
// when its anchor lies on (X, Y), as the board computes them.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "puzzle/PlacementRules.h"
#include "tools/LevelFiles.h"
#include "tools/ToolCommand.h"

namespace Tools {

int RunBoardCover(const Args& args) {
  using namespace Tessera::Blocks;
  const char* command = "board cover";
  const Args files = Positionals(args, {"--shape", "--at"});
  // Sizes are far below these bounds; they only keep the arithmetic in range.
  constexpr int LIMIT = 1'000'000;
  const auto shapeIndex = IntArg(command, "--shape", FlagValue(args, "--shape"), 0, LIMIT);
  const auto at =
      shapeIndex ? IntPairArg(command, "--at", FlagValue(args, "--at"), -LIMIT, LIMIT) : std::nullopt;
  if (files.size() != 1 || !at) {
    std::fprintf(stderr, "usage: tessera-tool board cover FILE --shape I --at X,Y\n");
    return 2;
  }
  const auto [x, y] = *at;
  auto level = LoadLevelOrReport(files[0]);
  if (!level) return 1;
  const auto& shapes = level->Shapes();
  if (*shapeIndex >= static_cast<int>(shapes.size())) {
    std::fprintf(stderr, "%s: the level has no shape %d (it has %zu)\n", files[0].c_str(), *shapeIndex,
                 shapes.size());
    return 1;
  }
  const auto& shape = shapes[static_cast<std::size_t>(*shapeIndex)];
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
