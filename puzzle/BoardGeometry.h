// BoardGeometry: the facts about a board that the pure puzzle rules need (kind, hexagon
// layout, size), and how its cells touch: which cells share an edge with a cell on
// square, triangle and hexagon boards. A small value; build one from a parsed level.
#pragma once
#include <array>
#include <cstddef>

#include "puzzle/CellPos.h"
#include "puzzle/LevelData.h"

namespace Tessera::Blocks {

struct BoardGeometry {
  LevelData::LevelType type = LevelData::LevelType::Square;
  LevelData::HexagonOrientation orientation = LevelData::HexagonOrientation::Vertical;
  int xCells = 0;
  int yCells = 0;

  // Parses the level if needed (may throw LevelFormatError).
  static BoardGeometry Of(const LevelData& level);

  bool Contains(CellPos c) const { return c.x >= 0 && c.y >= 0 && c.x < xCells && c.y < yCells; }
  bool IsHexagon() const { return type == LevelData::LevelType::Hexagon; }
  bool IsVertHexagons() const {
    return IsHexagon() && orientation == LevelData::HexagonOrientation::Vertical;
  }
  bool IsHorzHexagons() const {
    return IsHexagon() && orientation == LevelData::HexagonOrientation::Horizontal;
  }
};

// The cells that share an edge with a cell (they may lie off the board): 4 on squares,
// 3 on triangles (left, right and across the base), 6 on hexagons by row or column parity.
struct EdgeNeighbours {
  std::array<CellPos, 6> cells;
  std::size_t count = 0;
  const CellPos* begin() const { return cells.data(); }
  const CellPos* end() const { return cells.data() + count; }
};

EdgeNeighbours GetEdgeNeighbours(const BoardGeometry& board, CellPos cell);

// The board kinds there are (a level file may name any number as its kind).
inline bool IsKnownBoardKind(LevelData::LevelType type) {
  return type == LevelData::LevelType::Square || type == LevelData::LevelType::Triangle ||
         type == LevelData::LevelType::Hexagon;
}

// On triangle boards the cell (x, y) is upside down when x + y is odd.
inline bool IsFlippedTriangleCell(CellPos c) {
  return (c.x + c.y) % 2 != 0;
}

}  // namespace Tessera::Blocks
