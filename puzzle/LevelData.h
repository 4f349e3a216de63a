// LevelData: one level file of the puzzle, parsed lazily.
//
// A level file is the empty board and its solution at once: every cell code names a
// hole (0), a fixed block (1) or the shape that covers the cell (any other number).
// Creating a LevelData is cheap: it keeps the resource path (or the text) and the
// level's identity; the text is read and parsed on the first access to a parsed
// view, once. Nothing changes a LevelData after parsing; consumers may keep
// references to its shapes for as long as the LevelData lives.
//
// Errors: a malformed file never half-fills the object. The parse builds everything
// in locals and commits only on success. Callers at a border (the level manager before
// it starts a level, the tools) call TryParse() and get the error text back; the parsed
// views call ParseLevelFile(), which throws LevelFormatError on a bad file, so code deep
// inside the board never sees unparsed data. The game catches that error where it starts
// a level and logs it instead of crashing. A failed parse is remembered, so asking again
// gives the same error without re-reading.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/CellPos.h"

namespace Tessera::Blocks {

// Integer rectangle of grid cells: x and y of the top-left cell, width and height in cells.
struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const RectInt&) const = default;
};

// A level file that cannot be parsed; what() names the level id and the token.
class LevelFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelData {
 public:
  enum class LevelType : std::int32_t { Square = 0, Triangle = 1, Hexagon = 2 };
  enum class CellType : std::int32_t { Blank = 0, Block = 1, Normal = 2 };
  enum class HexagonOrientation : std::int32_t { Vertical = 0, Horizontal = 1 };

  // Larger row or column counts are refused. A board of 40 x 40 is built in a few
  // milliseconds on a desktop (bench/puzzle.cpp), a frame or two on a phone, and its
  // cells are at the edge of what a finger can hit on a phone-wide board; the level
  // generator makes nothing larger.
  static constexpr int MAX_BOARD_SIDE = 40;

  class Shape {
   public:
    int index = 0;
    RectInt bounds;
    // Cells in solution (grid) coordinates, row by row, then by column.
    std::vector<CellPos> cellPositions;

    // The first cell: topmost, leftmost among ties. Placements name the board cell
    // that receives it.
    const CellPos& Anchor() const;
    // On a triangle board the anchor is an upside-down triangle.
    bool IsAnchorFlipped() const;
  };

  // levelFile is a resource path such as "Levels/b1/p1/3" (no extension).
  LevelData(std::string levelFile, std::string packId, int levelIndex);
  // A level whose text is already known (tools, tests).
  static LevelData FromText(std::string text, std::string packId, int levelIndex);

  // Identity; never triggers a read or a parse. Id is "{packId}_{levelIndex}".
  const std::string& Id() const { return m_id; }
  const std::string& PackId() const { return m_packId; }
  int LevelIndex() const { return m_levelIndex; }
  // The resource path, empty once its text has been read.
  const std::string& LevelFile() const { return m_levelFile; }

  // Loads the text on first need (an unreadable resource gives an empty text).
  const std::string& LevelFileText() const;

  // Parses once. Returns false and fills error (when given) for a malformed file.
  bool TryParse(std::string* error = nullptr) const;
  // Parses once; throws LevelFormatError for a malformed file.
  void ParseLevelFile() const;
  bool IsLevelFileParsed() const { return m_isLevelFileParsed; }
  // Error text of the failed parse, empty when none failed (yet).
  const std::string& ParseError() const { return m_parseError; }

  // Parsed views; each parses first (and may throw LevelFormatError).
  const std::string& Timestamp() const;
  LevelType Type() const;
  HexagonOrientation Orientation() const;
  bool IsVertHexagons() const { return Orientation() == HexagonOrientation::Vertical; }
  int YCells() const;
  int XCells() const;
  // GridCellTypes()[y][x]: YCells() rows of XCells() entries (no rows for negative counts).
  const std::vector<std::vector<CellType>>& GridCellTypes() const;
  // In shape index order.
  const std::vector<Shape>& Shapes() const;

 private:
  LevelData() = default;
  void RequireParsed() const;

  std::string m_id;
  std::string m_packId;
  int m_levelIndex = 0;
  std::string m_source;  // what error texts name besides the id (the resource path)

  mutable std::string m_levelFile;
  mutable std::string m_levelFileText;
  mutable std::string m_loadError;
  mutable bool m_isLevelFileParsed = false;
  mutable bool m_parseFailed = false;
  mutable std::string m_parseError;

  mutable std::string m_timestamp;
  mutable LevelType m_levelType = LevelType::Square;
  mutable HexagonOrientation m_hexagonOrientation = HexagonOrientation::Vertical;
  mutable int m_yCells = 0;
  mutable int m_xCells = 0;
  mutable std::vector<std::vector<CellType>> m_gridCellTypes;
  mutable std::vector<Shape> m_shapes;
};

}  // namespace Tessera::Blocks
