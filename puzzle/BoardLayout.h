// BoardLayout: the arithmetic of laying a board out, as pure functions: how the board's
// rectangle splits into the square grid area and the tray, the cell size and the cell
// positions of the four board kinds (square, triangle, vertical and horizontal
// hexagons), centring the grid's outline, the tray's columns and rows, and where the
// tiles of a shape sit inside its own container.
//
// Units are UI units with y up; positions are anchored positions from the parent's
// centre. LayOutBoard puts the pieces together: the board component (GameArea) builds
// itself from its plan, and tessera-tool prints that very plan, so a designer can check
// a board without running the game. The float constants are the exact values the board
// has always used, so layouts stay pixel-identical across builds.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "puzzle/BoardGeometry.h"
#include "puzzle/CellPos.h"
#include "puzzle/LevelData.h"

namespace Tessera::Blocks::BoardLayout {

inline constexpr float SQRT3_HALF = 0.8660254f;      // height of a triangle per side
inline constexpr float TWO_OVER_SQRT3 = 1.1547005f;  // its inverse
inline constexpr float FOUR_THIRDS = 1.3333334f;     // hexagon rows overlap by a quarter
inline constexpr float MAX_FLOAT = 3.4028235e38f;

// The cell size limit when the configuration gives none (the prefab's, the tool's default).
inline constexpr int DEFAULT_MAX_CELL_SIZE = 200;
// The least share of the board's height (less the gap) that the tray keeps. A board
// area wider than tall (a landscape window) would otherwise leave the tray no height,
// or less than none; the grid area then shrinks to the square that fits above the tray.
inline constexpr float MIN_TRAY_SHARE = 1.f / 3.f;

// The grid area (a square as wide as the board, at its top) and the tray below it. Both
// always lie inside the board: when the board is too low for a square as wide as it,
// the tray keeps MIN_TRAY_SHARE of the height and the square is as high as what is left.
struct Containers {
  Engine::Vector2 gridSize;
  Engine::Vector2 gridPosition;
  float trayHeight = 0.f;
  Engine::Vector2 trayPosition;
};
Containers SizeAndPositionContainers(Engine::Vector2 boardSize, float spaceBetweenContainers);

// Width and height of one cell in a grid area, never above maxCellSize.
Engine::Vector2 GetTileSize(const BoardGeometry& board, Engine::Vector2 gridArea, int maxCellSize);

// Anchored position of a cell before centring (cell (0, 0) at the origin, rows downwards).
Engine::Vector2 GetTilePosition(const BoardGeometry& board, CellPos cell, Engine::Vector2 tileSize);

// An axis-aligned box that starts empty and grows to include points.
struct Box {
  Engine::Vector2 min{MAX_FLOAT, MAX_FLOAT};
  Engine::Vector2 max{-MAX_FLOAT, -MAX_FLOAT};
  void Encapsulate(Engine::Vector2 p);
  Engine::Vector2 Size() const { return max - min; }
  // (x-min + width / 2, y-max - height / 2)
  Engine::Vector2 Centre() const;
};

// What is subtracted from every cell position so the outline of the non-blank cells is
// centred in the grid area.
Engine::Vector2 GridCentre(const LevelData& level, Engine::Vector2 tileSize);

// One non-blank cell of a laid-out grid.
struct CellLayout {
  CellPos cell;
  LevelData::CellType type = LevelData::CellType::Normal;
  Engine::Vector2 position;  // after centring
};
// Every non-blank cell in row-major order; out is cleared first.
void LayoutGridCells(const LevelData& level, Engine::Vector2 tileSize, std::vector<CellLayout>& out);

// Columns and rows of the tray for a number of shapes: shapesInRow columns, then rows
// and columns are added in turn until every shape has a slot.
struct TrayGrid {
  int columns = 1;
  int rows = 1;
};
TrayGrid GetTrayGrid(int shapeCount, int shapesInRow);

struct TrayPadding {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};
// The size of one tray slot when the grid fills the tray panel; no side below zero (a
// tray lower than its margins has empty slots, not slots turned inside out).
Engine::Vector2 GetTrayCellSize(TrayGrid grid, Engine::Vector2 panelSize, Engine::Vector2 spacing,
                                const TrayPadding& padding);

// The tiles of one shape inside its container: the container's size and, per cell of
// the shape in cellPositions order, the tile's anchored position from the container's
// centre. tileSize is the unscaled size of the shape tile picture (the plain one on
// triangle boards).
struct ShapeTiles {
  Engine::Vector2 containerSize;
  std::vector<Engine::Vector2> positions;
};
void LayoutShapeTiles(const BoardGeometry& board, const LevelData::Shape& shape, Engine::Vector2 tileSize,
                      ShapeTiles& out);

// The scale that fits a shape container into a tray slot along its tighter axis; 0 for
// an empty container or slot.
float TrayScale(Engine::Vector2 containerSize, Engine::Vector2 cellSize);

// What a board's configuration says about its layout.
struct BoardSettings {
  float spaceBetweenContainers = 30.f;
  int maxCellSize = DEFAULT_MAX_CELL_SIZE;
  int shapesInRow = 4;
};

// A level laid out on a board of boardSize: the containers, the cell size, the tray's
// columns and rows and every non-blank cell (row-major, centred). out is reused, so a
// board laying out level after level allocates nothing once its cell list has grown.
// The level must have parsed.
struct BoardPlan {
  Containers containers;
  Engine::Vector2 tileSize;
  TrayGrid tray;
  std::vector<CellLayout> cells;
};
void LayOutBoard(const LevelData& level, Engine::Vector2 boardSize, const BoardSettings& settings,
                 BoardPlan& out);

}  // namespace Tessera::Blocks::BoardLayout
