#include "puzzle/BoardGeometry.h"

namespace Tessera::Blocks {

BoardGeometry BoardGeometry::Of(const LevelData& level) {
  return BoardGeometry{level.Type(), level.Orientation(), level.XCells(), level.YCells()};
}

EdgeNeighbours GetEdgeNeighbours(const BoardGeometry& board, CellPos c) {
  EdgeNeighbours n;
  auto add = [&n](int x, int y) { n.cells[n.count++] = CellPos(x, y); };
  switch (board.type) {
    case LevelData::LevelType::Triangle:
      add(c.x - 1, c.y);
      add(c.x + 1, c.y);
      // An upright triangle has its base below it, an upside-down one above it.
      add(c.x, IsFlippedTriangleCell(c) ? c.y - 1 : c.y + 1);
      break;
    case LevelData::LevelType::Hexagon:
      if (board.orientation == LevelData::HexagonOrientation::Vertical) {
        // Odd rows are shifted right by half a cell.
        const int left = c.y % 2 != 0 ? c.x : c.x - 1;
        add(c.x - 1, c.y);
        add(c.x + 1, c.y);
        add(left, c.y - 1);
        add(left + 1, c.y - 1);
        add(left, c.y + 1);
        add(left + 1, c.y + 1);
      } else {
        // Odd columns are shifted down by half a cell.
        const int top = c.x % 2 != 0 ? c.y : c.y - 1;
        add(c.x, c.y - 1);
        add(c.x, c.y + 1);
        add(c.x - 1, top);
        add(c.x - 1, top + 1);
        add(c.x + 1, top);
        add(c.x + 1, top + 1);
      }
      break;
    default:
      add(c.x - 1, c.y);
      add(c.x + 1, c.y);
      add(c.x, c.y - 1);
      add(c.x, c.y + 1);
      break;
  }
  return n;
}

}  // namespace Tessera::Blocks
