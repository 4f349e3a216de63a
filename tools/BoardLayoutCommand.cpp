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

int RunBoardLayout(const Args& args) {
  using namespace Tessera::Blocks;
  const char* command = "board layout";
  const char* usage =
      "usage: tessera-tool board layout FILE --area W,H [--max-cell M] [--shapes-in-row N] [--space S]\n";
  const Args files = Positionals(args, {"--area", "--max-cell", "--shapes-in-row", "--space"});
  // UI units; the reference screen is 1080 x 1920, so these bounds are generous.
  constexpr float MAX_UNITS = 1'000'000.f;
  constexpr int MAX_CELL = 100'000;
  float space = 30.f;
  int maxCell = GameArea::DEFAULT_MAX_CELL_SIZE, shapesInRow = 4;
  const auto area = FloatPairArg(command, "--area", FlagValue(args, "--area"), 1.f, MAX_UNITS);
  if (!area || !IntFlag(command, args, "--max-cell", 1, MAX_CELL, maxCell) ||
      !IntFlag(command, args, "--shapes-in-row", 1, 100, shapesInRow) ||
      !FloatFlag(command, args, "--space", 0.f, MAX_UNITS, space) || files.size() != 1) {
    std::fputs(usage, stderr);
    return 2;
  }
  const auto [w, h] = *area;
  auto level = LoadLevelOrReport(files[0]);
  if (!level) return 1;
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
