// tessera-tool board layout FILE --area W,H [--max-cell M] [--shapes-in-row N] [--space S]:
// how the board lays a level out in a board rectangle of W x H UI units: the grid area,
// the tray's height, the cell size, the tray's columns and rows, and every non-blank
// cell's anchored position after centring, exactly as the game computes them.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "puzzle/BoardGeometry.h"
#include "puzzle/BoardLayout.h"
#include "puzzle/GameArea.h"
#include "tools/LevelFiles.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {

bool ParseNumber(const std::string& text, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(text, &used);
    return used == text.size() && out == out;  // not NaN
  } catch (const std::exception&) {
    return false;
  }
}

bool ParseWhole(const std::string& text, int& out) {
  float v = 0.f;
  if (!ParseNumber(text, v) || v != static_cast<float>(static_cast<int>(v))) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int RunBoardLayout(const Args& args) {
  using namespace Tessera::Blocks;
  const char* usage =
      "usage: tessera-tool board layout FILE --area W,H [--max-cell M] [--shapes-in-row N] [--space S]\n";
  const Args files = Positionals(args, {"--area", "--max-cell", "--shapes-in-row", "--space"});
  const std::string area = FlagValue(args, "--area");
  const auto comma = area.find(',');
  float w = 0.f, h = 0.f, space = 30.f;
  int maxCell = GameArea::DEFAULT_MAX_CELL_SIZE, shapesInRow = 4;
  if (files.size() != 1 || comma == std::string::npos || !ParseNumber(area.substr(0, comma), w) ||
      !ParseNumber(area.substr(comma + 1), h) || w <= 0.f || h <= 0.f ||
      (HasFlag(args, "--max-cell") && !ParseWhole(FlagValue(args, "--max-cell"), maxCell)) ||
      (HasFlag(args, "--shapes-in-row") &&
       (!ParseWhole(FlagValue(args, "--shapes-in-row"), shapesInRow) || shapesInRow < 1)) ||
      (HasFlag(args, "--space") && !ParseNumber(FlagValue(args, "--space"), space))) {
    std::fputs(usage, stderr);
    return 2;
  }
  std::string error;
  auto level = LoadLevelFile(files[0], &error);
  if (!level) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const BoardLayout::Containers containers = BoardLayout::SizeAndPositionContainers({w, h}, space);
  const BoardGeometry board = BoardGeometry::Of(*level);
  const Engine::Vector2 tile = BoardLayout::GetTileSize(board, containers.gridSize, maxCell);
  const BoardLayout::TrayGrid tray =
      BoardLayout::GetTrayGrid(static_cast<int>(level->Shapes().size()), shapesInRow);
  std::vector<BoardLayout::CellLayout> cells;
  BoardLayout::LayoutGridCells(*level, tile, cells);

  nlohmann::ordered_json out;
  out["gridArea"] = {containers.gridSize.x, containers.gridSize.y};
  out["trayHeight"] = containers.trayHeight;
  out["tileSize"] = {tile.x, tile.y};
  out["tray"] = {{"columns", tray.columns}, {"rows", tray.rows}};
  out["cells"] = nlohmann::ordered_json::array();
  for (const auto& c : cells) {
    out["cells"].push_back({{"x", c.cell.x},
                            {"y", c.cell.y},
                            {"type", static_cast<int>(c.type)},
                            {"pos", {c.position.x, c.position.y}}});
  }
  std::printf("%s\n", out.dump().c_str());
  return 0;
}

}  // namespace Tools
