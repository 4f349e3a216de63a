/*
 * Turns a level and a board rectangle into sizes and positions. LayOutBoard splits the rectangle,
 * takes the cell size from the resulting grid area and the cell positions from that size, so these
 * steps cannot change places; the tray's columns and rows depend only on the shape count. Shapes
 * are laid out separately, at the unscaled size of their tile picture, and TrayScale then gives
 * the factor for a tray slot. No state is kept between calls, and lists passed in are cleared
 * before they are filled.
 */
#include "puzzle/BoardLayout.h"

#include <algorithm>

namespace Tessera::Blocks::BoardLayout {

using Engine::Vector2;
using LevelType = LevelData::LevelType;

Containers SizeAndPositionContainers(Vector2 boardSize, float spaceBetweenContainers) {
  const float w = std::max(boardSize.x, 0.f), h = std::max(boardSize.y, 0.f);
  // Grid area and tray share what the gap leaves; a board tall enough gets the square as
  // wide as itself and the tray the rest.
  const float shared = std::max(h - spaceBetweenContainers, 0.f);
  // A board of 600 by 1000 with a gap of 40 shares 960: the tray gets 360 and the square 600. One
  // of 1000 by 630 with a gap of 30 shares 600, where 600 - 1000 is negative, so the tray takes
  // its third, 200, and the square 400.
  const float tray = std::max(shared - w, shared * MIN_TRAY_SHARE);
  const float side = shared - tray;
  Containers c;
  c.gridSize = Vector2(side, side);
  // The square touches the top edge and the tray the bottom one, which leaves the gap between
  // them. In the 600 by 1000 case the centres are at 200 and -320.
  c.gridPosition = Vector2(0.f, h / 2.f - side / 2.f);
  c.trayHeight = tray;
  c.trayPosition = Vector2(0.f, tray / 2.f - h / 2.f);
  return c;
}

Vector2 GetTileSize(const BoardGeometry& board, Vector2 gridArea, int maxCellSize) {
  const float m = static_cast<float>(maxCellSize);
  const float gw = gridArea.x, gh = gridArea.y;
  const float x = static_cast<float>(board.xCells), y = static_cast<float>(board.yCells);
  switch (board.type) {
    case LevelType::Square: {
      const float s = std::min({m, gw / x, gh / y});
      return Vector2(s, s);
    }
    case LevelType::Triangle: {
      // Neighbouring triangles overlap by half their width, so x columns span (x + 1) / 2 widths:
      // 5 columns need 3.
      const float w1 = std::min(m, gw / ((x + 1.f) * 0.5f));
      const float h1 = std::min(m, gh / y);
      // The width-limited size is used unless its rows would be too high together; then the height
      // decides and the width follows from it, which keeps the triangles equilateral.
      if (gh < w1 * SQRT3_HALF * y) return Vector2(h1 * TWO_OVER_SQRT3, h1);
      return Vector2(w1, w1 * SQRT3_HALF);
    }
    case LevelType::Hexagon:
      if (board.orientation == LevelData::HexagonOrientation::Vertical) {
        const float w1 = std::min(m, gw / (x + 0.5f));
        const float h1 = std::min(m, gh / (y + 0.25f) * FOUR_THIRDS);
        // Rows step by three quarters of a cell height, so y rows take 0.75 * y + 0.25 heights: 4
        // rows take 3.25. The half cell added to the columns above is the shift of the odd rows.
        const float hh = w1 * TWO_OVER_SQRT3;
        if (hh * 0.25f + hh * 0.75f * y <= gh) return Vector2(w1, hh);
        return Vector2(h1 * SQRT3_HALF, h1);
      } else {
        const float h1 = std::min(m, gh / (y + 0.5f));
        const float w1 = std::min(m, gw / (x + 0.25f) * FOUR_THIRDS);
        const float hh = w1 * SQRT3_HALF;
        if (hh * (y + 0.5f) <= gh) return Vector2(w1, hh);
        return Vector2(h1 * TWO_OVER_SQRT3, h1);
      }
  }
  // Reached only by a kind outside the three, whose cells get no size.
  return Vector2(0.f, 0.f);
}

Vector2 GetTilePosition(const BoardGeometry& board, CellPos cell, Vector2 tileSize) {
  const float x = static_cast<float>(cell.x), y = static_cast<float>(cell.y);
  const float tw = tileSize.x, th = tileSize.y;
  switch (board.type) {
    case LevelType::Square:
      return Vector2(x * tw, -y * th);
    case LevelType::Triangle:
      return Vector2(x * tw * 0.5f, -y * th);
    case LevelType::Hexagon:
      if (board.orientation == LevelData::HexagonOrientation::Vertical) {
        // Rows count downwards while y points up, hence the minus. With tiles of 100 by 120, cell
        // (2, 1) lands at x = 200 + 50 and y = -90.
        Vector2 p(x * tw, -y * th * 0.75f);
        if (cell.y % 2 != 0) p.x += tw * 0.5f;
        return p;
      } else {
        Vector2 p(x * tw * 0.75f, -y * th);
        if (cell.x % 2 != 0) p.y -= th * 0.5f;
        return p;
      }
  }
  return Vector2(0.f, 0.f);
}

// Since an empty box has its corners the wrong way round, the first point sets both of them.
void Box::Encapsulate(Vector2 p) {
  min.x = std::min(min.x, p.x);
  min.y = std::min(min.y, p.y);
  max.x = std::max(max.x, p.x);
  max.y = std::max(max.y, p.y);
}

Vector2 Box::Centre() const {
  const Vector2 size = Size();
  return Vector2(min.x + size.x / 2.f, max.y - size.y / 2.f);
}

Vector2 GridCentre(const LevelData& level, Vector2 tileSize) {
  const BoardGeometry board = BoardGeometry::Of(level);
  const auto& grid = level.GridCellTypes();
  const Vector2 half = tileSize / 2.f;
  Box box;
  for (int y = 0; y < static_cast<int>(grid.size()); ++y) {
    for (int x = 0; x < static_cast<int>(grid[y].size()); ++x) {
      if (grid[y][x] == LevelData::CellType::Blank) continue;
      const Vector2 p = GetTilePosition(board, CellPos(x, y), tileSize);
      box.Encapsulate(p - half);
      box.Encapsulate(p + half);
    }
  }
  // With only blank cells the box is still empty and this value means nothing; LayoutGridCells
  // then has no cell to subtract it from.
  return box.Centre();
}

void LayoutGridCells(const LevelData& level, Vector2 tileSize, std::vector<CellLayout>& out) {
  out.clear();
  const BoardGeometry board = BoardGeometry::Of(level);
  const auto& grid = level.GridCellTypes();
  const Vector2 centre = GridCentre(level, tileSize);
  for (int y = 0; y < static_cast<int>(grid.size()); ++y) {
    for (int x = 0; x < static_cast<int>(grid[y].size()); ++x) {
      // Has to skip the same cells as GridCentre, or the outline would not be centred on what is
      // listed.
      if (grid[y][x] == LevelData::CellType::Blank) continue;
      const CellPos cell(x, y);
      out.push_back(CellLayout{cell, grid[y][x], GetTilePosition(board, cell, tileSize) - centre});
    }
  }
}

TrayGrid GetTrayGrid(int shapeCount, int shapesInRow) {
  TrayGrid g{shapesInRow, 1};
  if (g.columns >= shapeCount) return g;
  bool addRow = true;
  // Rows grow first: 10 shapes at 4 per row go from 4 slots to 2 rows with 8, then to 5 columns
  // with 10.
  while (g.columns * g.rows < shapeCount) {
    if (addRow) {
      ++g.rows;
    } else {
      ++g.columns;
    }
    addRow = !addRow;
  }
  return g;
}

Vector2 GetTrayCellSize(TrayGrid grid, Vector2 panelSize, Vector2 spacing, const TrayPadding& padding) {
  const float columns = static_cast<float>(grid.columns), rows = static_cast<float>(grid.rows);
  // There is one gap fewer than there are columns: a panel 420 wide with 4 columns, gaps of 20 and
  // 10 of padding on each side gives (420 - 60 - 20) / 4 = 85.
  return Vector2(
      std::max((panelSize.x - spacing.x * (columns - 1.f) - padding.left - padding.right) / columns, 0.f),
      std::max((panelSize.y - spacing.y * (rows - 1.f) - padding.top - padding.bottom) / rows, 0.f));
}

void LayoutShapeTiles(const BoardGeometry& board, const LevelData::Shape& shape, Vector2 tileSize,
                      ShapeTiles& out) {
  out.positions.clear();
  const float pw = tileSize.x, ph = tileSize.y;
  const float bw = static_cast<float>(shape.bounds.width), bh = static_cast<float>(shape.bounds.height);
  switch (board.type) {
    case LevelType::Square: {
      const Vector2 s(pw * bw, ph * bh);
      out.containerSize = s;
      for (const CellPos& c : shape.cellPositions) {
        const float lx = static_cast<float>(c.x - shape.bounds.x),
                    ly = static_cast<float>(c.y - shape.bounds.y);
        out.positions.emplace_back(-s.x / 2.f + pw / 2.f + lx * pw, s.y / 2.f - ph / 2.f - ly * ph);
      }
      return;
    }
    case LevelType::Triangle: {
      // Uses the same half-width overlap as the grid: three tiles of width 100 in a row make a
      // container 200 wide, with centres at -50, 0 and 50.
      const Vector2 s(pw * (bw + 1.f) * 0.5f, ph * bh);
      out.containerSize = s;
      for (const CellPos& c : shape.cellPositions) {
        const float lx = static_cast<float>(c.x - shape.bounds.x),
                    ly = static_cast<float>(c.y - shape.bounds.y);
        out.positions.emplace_back(-s.x / 2.f + pw / 2.f + lx * pw * 0.5f, s.y / 2.f - ph / 2.f - ly * ph);
      }
      return;
    }
    case LevelType::Hexagon: {
      const bool vertical = board.orientation == LevelData::HexagonOrientation::Vertical;
      Box box;
      for (const CellPos& c : shape.cellPositions) {
        float lx = static_cast<float>(c.x - shape.bounds.x), ly = static_cast<float>(c.y - shape.bounds.y);
        Vector2 p;
        if (vertical) {
          // The parity comes from the cell's own row, not from its row inside the bounds, so a
          // shape whose bounds start on an odd row keeps the right rows shifted.
          if (c.y % 2 != 0) lx += 0.5f;
          p = Vector2(pw / 2.f + lx * pw, -ph / 2.f - ly * ph * 0.75f);
        } else {
          if (c.x % 2 != 0) ly += 0.5f;
          p = Vector2(pw / 2.f + lx * pw * 0.75f, -ph / 2.f - ly * ph);
        }
        out.positions.push_back(p);
        box.Encapsulate(p - tileSize / 2.f);
        box.Encapsulate(p + tileSize / 2.f);
      }
      if (out.positions.empty()) {
        out.containerSize = Vector2(0.f, 0.f);
        return;
      }
      out.containerSize = box.Size();
      // Half-cell shifts can make the outline differ from the bounds, so the tiles are centred on
      // the box measured around them.
      const Vector2 centre = (box.min + box.max) / 2.f;
      for (Vector2& p : out.positions) p -= centre;
      return;
    }
  }
  out.containerSize = Vector2(0.f, 0.f);
}

float TrayScale(Vector2 containerSize, Vector2 cellSize) {
  const float sw = containerSize.x, sh = containerSize.y, cw = cellSize.x, ch = cellSize.y;
  if (sw <= 0.f || sh <= 0.f || cw <= 0.f || ch <= 0.f) return 0.f;
  if (sw - cw <= sh - ch) return ch / sh;
  return cw / sw;
}

void LayOutBoard(const LevelData& level, Vector2 boardSize, const BoardSettings& settings, BoardPlan& out) {
  out.containers = SizeAndPositionContainers(boardSize, settings.spaceBetweenContainers);
  out.tileSize = GetTileSize(BoardGeometry::Of(level), out.containers.gridSize, settings.maxCellSize);
  out.tray = GetTrayGrid(static_cast<int>(level.Shapes().size()), settings.shapesInRow);
  LayoutGridCells(level, out.tileSize, out.cells);
}

}  // namespace Tessera::Blocks::BoardLayout
