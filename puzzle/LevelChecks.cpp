/*
 * Checks a parsed level for content faults and builds a text key for recognising equal puzzles.
 * FindFaults walks the shapes and notes in an owner table which shape holds each cell, then walks
 * the grid the other way to find free cells that no shape claims. It collects faults instead of
 * stopping at the first, except on an empty board, where there is nothing further to check.
 * PuzzleKey joins the board's description with the sorted form keys of its shapes.
 */
#include "puzzle/LevelChecks.h"

#include <algorithm>

#include "puzzle/PlacementRules.h"

namespace Tessera::Blocks::LevelChecks {
namespace {

using CT = LevelData::CellType;

bool CellLess(const CellPos& a, const CellPos& b) {
  return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// The same text for every copy of a form: the shape's cells as offsets once moved so a
// cell lands on a fixed reference cell (of that cell's triangle orientation), taking the
// smallest text over every choice of cell, since on hexagon boards a move can change
// which cell comes first.
std::string FormKey(const BoardGeometry& board, const LevelData::Shape& shape) {
  // The reference must match the orientation of the cell it stands for: 1000 + 1000 is even for an
  // upright triangle, 1001 + 1000 is odd for a flipped one.
  const int REF = 1000;  // even, far from the edges so no offset goes negative
  std::string best;
  std::vector<CellPos> moved;
  for (const CellPos& from : shape.cellPositions) {
    const bool flipped = board.type == LevelData::LevelType::Triangle && IsFlippedTriangleCell(from);
    const CellPos ref(flipped ? REF + 1 : REF, REF);
    moved.clear();
    for (const CellPos& c : shape.cellPositions)
      moved.push_back(PlacementRules::MapShapeCell(board, from, ref, c));
    std::sort(moved.begin(), moved.end(), CellLess);
    std::string key;
    for (const CellPos& c : moved) key += std::to_string(c.x - REF) + ":" + std::to_string(c.y - REF) + ";";
    // The comparison is by text, not by number, which is enough to choose the same winner for each
    // copy. Where a move is a plain shift, cells (2,1) and (3,1) give "0:0;1:0;" from the first
    // cell and "-1:0;0:0;" from the second; the second wins because '-' sorts before '0'.
    if (best.empty() || key < best) best = std::move(key);
  }
  return best;
}

}  // namespace

// Counts the way the parser splits: "a,,b" has three tokens and an empty text has one.
int TokenCount(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), ','));
}

// Flood fill from the first cell. A cell is marked when it is pushed, so it enters the stack once,
// and the shape is connected when the count reaches the number of cells. A shape without cells is
// not connected.
bool IsShapeConnected(const BoardGeometry& board, const LevelData::Shape& shape) {
  const auto& cells = shape.cellPositions;
  if (cells.empty()) return false;
  std::vector<bool> reached(cells.size(), false);
  std::vector<std::size_t> stack = {0};
  reached[0] = true;
  std::size_t count = 1;
  while (!stack.empty()) {
    const CellPos c = cells[stack.back()];
    stack.pop_back();
    for (const CellPos& n : GetEdgeNeighbours(board, c)) {
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!reached[i] && cells[i] == n) {
          reached[i] = true;
          ++count;
          stack.push_back(i);
        }
      }
    }
  }
  return count == cells.size();
}

std::vector<std::string> FindFaults(const LevelData& level) {
  std::vector<std::string> faults;
  if (!IsKnownBoardKind(level.Type()))
    faults.push_back("unknown board kind " + std::to_string(static_cast<int>(level.Type())));
  if (level.XCells() < 1 || level.YCells() < 1) {
    faults.push_back("empty board of " + std::to_string(level.YCells()) + " rows and " +
                     std::to_string(level.XCells()) + " columns");
    return faults;
  }
  // Five header tokens plus one per cell, so 4 rows of 5 columns need 25. The parser ignores
  // surplus tokens, so they show up only here.
  const int expectedTokens = 5 + level.XCells() * level.YCells();
  const int tokens = TokenCount(level.LevelFileText());
  if (tokens != expectedTokens) {
    faults.push_back("the text has " + std::to_string(tokens) + " tokens, a board of " +
                     std::to_string(level.YCells()) + " x " + std::to_string(level.XCells()) + " needs " +
                     std::to_string(expectedTokens));
  }
  if (level.Shapes().empty()) faults.push_back("no shapes");

  const BoardGeometry board = BoardGeometry::Of(level);
  const auto& grid = level.GridCellTypes();
  // One entry per cell, -1 while unclaimed, at y * columns + x: with 5 columns, cell (2,3) is
  // entry 17.
  std::vector<int> owner(static_cast<std::size_t>(level.XCells() * level.YCells()), -1);
  for (const auto& shape : level.Shapes()) {
    if (shape.cellPositions.empty()) {
      faults.push_back("shape " + std::to_string(shape.index) + " has no cells");
      continue;
    }
    int minX = shape.cellPositions[0].x, maxX = minX, minY = shape.cellPositions[0].y, maxY = minY;
    for (const CellPos& c : shape.cellPositions) {
      minX = std::min(minX, c.x);
      maxX = std::max(maxX, c.x);
      minY = std::min(minY, c.y);
      maxY = std::max(maxY, c.y);
      // Contains must come first, as it keeps the grid lookup within range; the continue below
      // does the same for the owner table.
      if (!board.Contains(c) ||
          grid[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)] != CT::Normal) {
        faults.push_back("shape " + std::to_string(shape.index) + " has a cell " + c.ToString() +
                         " that is not a free board cell");
        continue;
      }
      int& o = owner[static_cast<std::size_t>(c.y * level.XCells() + c.x)];
      if (o >= 0) faults.push_back("cell " + c.ToString() + " belongs to two shapes");
      o = shape.index;
    }
    if (!(shape.bounds == RectInt{minX, minY, maxX - minX + 1, maxY - minY + 1})) {
      faults.push_back("shape " + std::to_string(shape.index) + " has wrong bounds");
    }
    if (!IsShapeConnected(board, shape)) {
      faults.push_back("shape " + std::to_string(shape.index) + " (anchor " + shape.Anchor().ToString() +
                       ") is not one connected piece");
    }
  }
  for (int y = 0; y < level.YCells(); ++y) {
    for (int x = 0; x < level.XCells(); ++x) {
      if (grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == CT::Normal &&
          owner[static_cast<std::size_t>(y * level.XCells() + x)] < 0) {
        faults.push_back("free cell " + CellPos(x, y).ToString() + " belongs to no shape");
      }
    }
  }
  // An index must equal the shape's position in the list, because progress records keep their
  // slots by that index.
  for (std::size_t i = 0; i < level.Shapes().size(); ++i) {
    if (level.Shapes()[i].index != static_cast<int>(i)) faults.push_back("shape indices have a gap");
  }
  return faults;
}

std::string PuzzleKey(const LevelData& level) {
  const BoardGeometry board = BoardGeometry::Of(level);
  std::string key = std::to_string(static_cast<int>(level.Type()));
  if (board.IsHexagon()) key += level.IsVertHexagons() ? "v" : "h";
  // The size is needed because the cells follow without row breaks: 2x6 and 3x4 boards both give
  // twelve letters.
  key += "|" + std::to_string(level.XCells()) + "x" + std::to_string(level.YCells()) + "|";
  for (const auto& row : level.GridCellTypes()) {
    for (CT c : row) key += c == CT::Blank ? '.' : c == CT::Block ? '#' : 'o';
  }
  std::vector<std::string> forms;
  for (const auto& shape : level.Shapes()) forms.push_back(FormKey(board, shape));
  // Sorting removes the order in which the file first mentions the shapes.
  std::sort(forms.begin(), forms.end());
  for (const auto& f : forms) key += "|" + f;
  return key;
}

}  // namespace Tessera::Blocks::LevelChecks
