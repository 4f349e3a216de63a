/*
 * Works out which board cells a shape covers when one of its cells is put on a given board cell.
 * MapShapeCell moves a single cell, using IsHexagonParityFlip to decide on the extra hexagon step;
 * GetShapeGridCells repeats this for a whole shape, and GetShapeGridTiles then marks the holes.
 */
#include "puzzle/PlacementRules.h"

namespace Tessera::Blocks::PlacementRules {

bool IsHexagonParityFlip(const BoardGeometry& board, CellPos anchorPos, CellPos gridCellPos) {
  if (board.IsVertHexagons()) return anchorPos.y % 2 != gridCellPos.y % 2;
  if (board.IsHorzHexagons()) return anchorPos.x % 2 != gridCellPos.x % 2;
  return false;
}

CellPos MapShapeCell(const BoardGeometry& board, CellPos anchorPos, CellPos gridCellPos, CellPos shapeCell) {
  const int dx = shapeCell.x - anchorPos.x;
  const int dy = shapeCell.y - anchorPos.y;
  CellPos g(gridCellPos.x + dx, gridCellPos.y + dy);
  if (IsHexagonParityFlip(board, anchorPos, gridCellPos)) {
    // Testing against 0 rather than 1 also catches negative odd offsets, whose remainder is -1.
    // Example: with anchor (2,0) moved to (3,1), shape cell (2,1) first maps to (3,2), then steps
    // to (4,2) because the anchor row is even.
    if (board.IsVertHexagons() && dy % 2 != 0) g.x += anchorPos.y % 2 == 0 ? 1 : -1;
    if (board.IsHorzHexagons() && dx % 2 != 0) g.y += anchorPos.x % 2 == 0 ? 1 : -1;
  }
  return g;
}

bool GetShapeGridCells(const BoardGeometry& board, const std::vector<CellPos>& shapeCells, CellPos anchorPos,
                       CellPos gridCellPos, std::vector<CellPos>& out) {
  out.clear();
  for (const CellPos& c : shapeCells) {
    const CellPos g = MapShapeCell(board, anchorPos, gridCellPos, c);
    if (!board.Contains(g)) return false;
    out.push_back(g);
  }
  return true;
}

std::optional<std::vector<std::optional<CellPos>>> GetShapeGridTiles(const LevelData& level,
                                                                     const LevelData::Shape& shape,
                                                                     CellPos anchorPos, CellPos gridCellPos) {
  const BoardGeometry board = BoardGeometry::Of(level);
  std::vector<CellPos> cells;
  if (!GetShapeGridCells(board, shape.cellPositions, anchorPos, gridCellPos, cells)) return std::nullopt;
  const auto& grid = level.GridCellTypes();
  std::vector<std::optional<CellPos>> tiles;
  tiles.reserve(cells.size());
  for (const CellPos& g : cells) {
    // The indexing relies on GetShapeGridCells having succeeded, which puts each cell on the
    // board.
    if (grid[g.y][g.x] == LevelData::CellType::Blank) {
      tiles.emplace_back(std::nullopt);
    } else {
      tiles.emplace_back(g);
    }
  }
  return tiles;
}

bool PassesTriangleFilter(const BoardGeometry& board, CellPos cell, bool wantFlipped) {
  if (board.type != LevelData::LevelType::Triangle) return true;
  return IsFlippedTriangleCell(cell) == wantFlipped;
}

}  // namespace Tessera::Blocks::PlacementRules
