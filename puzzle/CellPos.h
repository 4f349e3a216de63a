// CellPos: a grid coordinate of the puzzle, x the column from the left, y the row from
// the top. A plain value; a missing position is std::optional<CellPos> (no sentinel).
#pragma once
#include <string>

namespace Tessera {

class CellPos {
 public:
  int x = 0;
  int y = 0;

  constexpr CellPos() = default;
  constexpr CellPos(int column, int row) : x(column), y(row) {}

  constexpr CellPos Copy() const { return CellPos(x, y); }
  constexpr bool Equals(const CellPos& other) const { return x == other.x && y == other.y; }
  constexpr bool operator==(const CellPos& other) const { return Equals(other); }

  // "[x,y]", e.g. "[3,0]" for column 3 of row 0.
  std::string ToString() const { return "[" + std::to_string(x) + "," + std::to_string(y) + "]"; }
};

}  // namespace Tessera
