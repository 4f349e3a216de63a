// PlacementRules: where a shape lands on the board, as pure functions of the level.
//
// Placements are stated as the board cell that receives one chosen cell of the shape
// (normally its anchor). Shapes never rotate; they move rigidly. On hexagon boards the
// odd rows (Vertical) or odd columns (Horizontal) are shifted by half a cell, so moving
// a shape by an odd number of rows (columns) shifts its cells that lie an odd number of
// rows (columns) from the reference cell by one column (row): the parity step.
// On triangle boards an anchor only lands on a cell of its own orientation.
//
// The board component calls these with its own tiles; the solver, the validator and the
// tools call them with a parsed level. Nothing here allocates except the functions that
// return a list.
#pragma once
#include <optional>
#include <vector>

#include "puzzle/BoardGeometry.h"
#include "puzzle/CellPos.h"
#include "puzzle/LevelData.h"

namespace Tessera::Blocks::PlacementRules {

// Whether moving the reference cell from anchorPos to gridCellPos crosses the hexagon
// row (Vertical) or column (Horizontal) parity; always false on other boards.
bool IsHexagonParityFlip(const BoardGeometry& board, CellPos anchorPos, CellPos gridCellPos);

// The board cell (possibly off the board) that shapeCell lands on when the shape's cell
// anchorPos lies on gridCellPos.
CellPos MapShapeCell(const BoardGeometry& board, CellPos anchorPos, CellPos gridCellPos, CellPos shapeCell);

// The board cells covered by shapeCells, in their order, when anchorPos lies on
// gridCellPos. Returns false when any cell leaves the board (out is then unspecified).
// out is cleared first and reused, so a caller that keeps it allocates nothing.
bool GetShapeGridCells(const BoardGeometry& board, const std::vector<CellPos>& shapeCells, CellPos anchorPos,
                       CellPos gridCellPos, std::vector<CellPos>& out);

// As the board answers it: entry i is the board cell under shape cell i, or nullopt for
// a Blank (missing) cell; nullopt as a whole when the shape leaves the board.
std::optional<std::vector<std::optional<CellPos>>> GetShapeGridTiles(const LevelData& level,
                                                                     const LevelData::Shape& shape,
                                                                     CellPos anchorPos, CellPos gridCellPos);

// Triangle filter: on triangle boards only cells whose orientation matches wantFlipped
// pass; on other boards every cell passes.
bool PassesTriangleFilter(const BoardGeometry& board, CellPos cell, bool wantFlipped);

// The triangle filter for a shape's anchor: may its anchor land on cell at all?
inline bool AcceptsAnchorAt(const BoardGeometry& board, const LevelData::Shape& shape, CellPos cell) {
  return PassesTriangleFilter(board, cell, shape.IsAnchorFlipped());
}

// Placement test of a shape with its anchor on gridCellPos: every covered cell is on the
// board, Normal (not a hole, not a block) and not covered (isCovered(cell) false).
// isCovered is any callable bool(CellPos); pass NothingCovered for an empty board.
template <class IsCovered>
bool CanPlaceShapeOnGridAt(const LevelData& level, const LevelData::Shape& shape, CellPos gridCellPos,
                           IsCovered&& isCovered) {
  const BoardGeometry board = BoardGeometry::Of(level);
  const auto& grid = level.GridCellTypes();
  for (const CellPos& c : shape.cellPositions) {
    const CellPos g = MapShapeCell(board, shape.Anchor(), gridCellPos, c);
    if (!board.Contains(g)) return false;
    if (grid[g.y][g.x] != LevelData::CellType::Normal) return false;
    if (isCovered(g)) return false;
  }
  return true;
}

inline constexpr auto NothingCovered = [](CellPos) { return false; };

}  // namespace Tessera::Blocks::PlacementRules
