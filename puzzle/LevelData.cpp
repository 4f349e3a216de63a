/*
 * Turns the comma-separated text of a level into a grid and a list of shapes, on first use and at
 * most once. A LevelData starts with a file name or a text; TryParse, or the first getter of
 * parsed data, loads the text if needed and passes it to ParseText, which reads the header, then
 * the cells, then builds the shapes. Results reach the level's fields only when the whole text was
 * read. A failure is remembered as well: TryParse returns false with the reason, while the getters
 * throw LevelFormatError.
 */
#include "puzzle/LevelData.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <unordered_map>

#include "engine/io/Resources.h"

namespace Tessera::Blocks {
namespace {

bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

enum class IntResult { Ok, NotInteger, OutOfRange };

// Decimal integer: optional white space around, an optional sign, digits only.
IntResult ParseInt(std::string_view token, int& out) {
  std::string_view s = Trim(token);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return IntResult::NotInteger;
  long long value = 0;
  bool overflow = false;
  for (char c : s) {
    if (c < '0' || c > '9') return IntResult::NotInteger;
    if (!overflow) {
      value = value * 10 + (c - '0');
      // The limit is one above INT_MAX because -2147483648 has that magnitude; the range test
      // after the loop refuses it without the minus sign. Once over the limit the value stops
      // growing, so it cannot overflow, but the digits are still checked: "99999999999x" is
      // reported as not an integer, not as out of range.
      if (value > static_cast<long long>(INT_MAX) + 1) overflow = true;
    }
  }
  if (negative) value = -value;
  if (overflow || value > INT_MAX || value < INT_MIN) return IntResult::OutOfRange;
  out = static_cast<int>(value);
  return IntResult::Ok;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char ca = a[i], cb = b[i];
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
    if (ca != cb) return false;
  }
  return true;
}

// Token text for an error message: control characters spelled out, long tokens cut.
std::string Quote(std::string_view token) {
  std::string out = "\"";
  std::size_t shown = 0;
  for (char c : token) {
    if (++shown > 40) {
      out += "...";
      break;
    }
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (static_cast<unsigned char>(c) < 0x20)
      out += "?";
    else
      out += c;
  }
  return out + "\"";
}

struct ParsedLevel {
  std::string timestamp;
  LevelData::LevelType levelType = LevelData::LevelType::Square;
  LevelData::HexagonOrientation orientation = LevelData::HexagonOrientation::Vertical;
  int yCells = 0;
  int xCells = 0;
  std::vector<std::vector<LevelData::CellType>> grid;
  std::vector<LevelData::Shape> shapes;
};

struct ShapeRecord {
  // The extremes start the wrong way round, so the first cell sets all four.
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  std::vector<CellPos> cells;
};

using Reason = std::optional<std::string>;

// The tokens of one level text and the integer reader over them. Reasons leave out the
// level's name; TryParse puts it in front.
class TokenReader {
 public:
  // The tokens are views into the given text, which must stay alive and unchanged as long as the
  // reader is used. Empty pieces count, so "a,,b" gives three tokens, and an empty text gives one
  // empty token; token 0 therefore exists for any input.
  explicit TokenReader(const std::string& text) : m_text(text) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = text.find(',', start);
      if (comma == std::string::npos) {
        m_tokens.emplace_back(text.data() + start, text.size() - start);
        break;
      }
      m_tokens.emplace_back(text.data() + start, comma - start);
      start = comma + 1;
    }
  }

  std::size_t Count() const { return m_tokens.size(); }
  std::string_view operator[](std::size_t index) const { return m_tokens[index]; }

  std::string Missing(std::size_t index, const std::string& what) const {
    std::string reason = "token " + std::to_string(index) + " (" + what + ") is missing: the text ";
    if (m_text.empty()) return reason + "is empty";
    return reason + "has " + std::to_string(m_tokens.size()) + (m_tokens.size() == 1 ? " token" : " tokens");
  }

  // what() names the field only when an error is reported, so cells cost no string each.
  template <class What>
  Reason ReadInt(std::size_t index, What what, int& value) const {
    if (index >= m_tokens.size()) return Missing(index, what());
    switch (ParseInt(m_tokens[index], value)) {
      case IntResult::Ok:
        return std::nullopt;
      case IntResult::NotInteger:
        return "token " + std::to_string(index) + " (" + what() + ") " + Quote(m_tokens[index]) +
               " is not an integer";
      case IntResult::OutOfRange:
        break;
    }
    return "token " + std::to_string(index) + " (" + what() + ") " + Quote(m_tokens[index]) +
           " is out of the 32-bit integer range";
  }
  Reason ReadInt(std::size_t index, const char* what, int& value) const {
    return ReadInt(index, [what] { return std::string(what); }, value);
  }

 private:
  const std::string& m_text;
  std::vector<std::string_view> m_tokens;
};

Reason CheckSide(std::size_t index, const char* what, int side) {
  // Only the upper limit is tested, before the grid is built. Zero or negative sides pass and give
  // a board without cells, which LevelChecks::FindFaults reports.
  if (side <= LevelData::MAX_BOARD_SIDE) return std::nullopt;
  return "token " + std::to_string(index) + " (" + what + ") " + std::to_string(side) +
         " is above the largest board side " + std::to_string(LevelData::MAX_BOARD_SIDE) +
         " (the board must be built within a frame or two, and its cells stay large enough to touch)";
}

// Tokens 0 to 4: stamp, board kind, hexagon flag, row and column counts.
Reason ReadHeader(const TokenReader& tokens, ParsedLevel& out) {
  // The stamp is kept exactly as written, spaces included, and progress records are matched
  // against it by equality.
  out.timestamp = std::string(tokens[0]);

  int kind = 0;
  if (auto error = tokens.ReadInt(1, "board kind", kind)) return error;
  // Any integer is accepted as a kind here; callers such as StartLevel ask IsKnownBoardKind before
  // using the level.
  out.levelType = static_cast<LevelData::LevelType>(kind);

  if (tokens.Count() <= 2) return tokens.Missing(2, "hexagon flag");
  const std::string_view flag = Trim(tokens[2]);
  if (EqualsIgnoreCase(flag, "true")) {
    out.orientation = LevelData::HexagonOrientation::Horizontal;
  } else if (EqualsIgnoreCase(flag, "false")) {
    out.orientation = LevelData::HexagonOrientation::Vertical;
  } else {
    return "token 2 (hexagon flag) " + Quote(tokens[2]) + " is neither True nor False";
  }

  if (auto error = tokens.ReadInt(3, "row count", out.yCells)) return error;
  if (auto error = CheckSide(3, "row count", out.yCells)) return error;
  if (auto error = tokens.ReadInt(4, "column count", out.xCells)) return error;
  return CheckSide(4, "column count", out.xCells);
}

// The cell codes, row by row: the grid, and each shape code's cells and extremes in the
// order the codes first appear.
Reason ReadCells(const TokenReader& tokens, ParsedLevel& out, std::vector<ShapeRecord>& records) {
  std::unordered_map<int, std::size_t> codeToRecord;
  for (int y = 0; y < out.yCells; ++y) {
    auto& row = out.grid.emplace_back();
    if (out.xCells > 0) row.reserve(static_cast<std::size_t>(out.xCells));
    for (int x = 0; x < out.xCells; ++x) {
      // With 6 columns, cell (2,3) is token 5 + 3 * 6 + 2 = 25.
      const std::size_t index = 5 + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.xCells) +
                                static_cast<std::size_t>(x);
      int code = 0;
      if (auto error = tokens.ReadInt(
              index, [x, y] { return "cell " + CellPos(x, y).ToString(); }, code))
        return error;
      if (code == 1) {
        row.push_back(LevelData::CellType::Block);
      } else if (code == 0) {
        row.push_back(LevelData::CellType::Blank);
      } else {
        row.push_back(LevelData::CellType::Normal);
        // A code seen for the first time gets the next free record, a known code finds its own. If
        // the codes 7, 3, 7 come first, 7 becomes shape 0 and 3 becomes shape 1. Any code other
        // than 0 and 1 names a shape, negative ones too.
        auto [it, added] = codeToRecord.try_emplace(code, records.size());
        if (added) records.emplace_back();
        ShapeRecord& r = records[it->second];
        r.minX = std::min(r.minX, x);
        r.maxX = std::max(r.maxX, x);
        r.minY = std::min(r.minY, y);
        r.maxY = std::max(r.maxY, y);
        // Cells arrive row by row, so a shape's first cell is the leftmost of its top row;
        // Anchor() relies on this order.
        r.cells.emplace_back(x, y);
      }
    }
  }
  return std::nullopt;
}

// One shape per code record, indexed in record order.
void BuildShapes(std::vector<ShapeRecord>& records, ParsedLevel& out) {
  out.shapes.reserve(records.size());
  for (auto& r : records) {
    LevelData::Shape& shape = out.shapes.emplace_back();
    shape.index = static_cast<int>(out.shapes.size()) - 1;
    shape.bounds = {r.minX, r.minY, r.maxX - r.minX + 1, r.maxY - r.minY + 1};
    shape.cellPositions = std::move(r.cells);
  }
}

// Fills out or returns the reason (without the level's name) why the text is malformed.
Reason ParseText(const std::string& text, ParsedLevel& out) {
  const TokenReader tokens(text);
  if (auto error = ReadHeader(tokens, out)) return error;
  std::vector<ShapeRecord> records;
  if (auto error = ReadCells(tokens, out, records)) return error;
  BuildShapes(records, out);
  return std::nullopt;
}

}  // namespace

// The shape must have a cell; the assert checks this only in builds that keep asserts. Parsed
// shapes meet the rule, since a record is created together with its first cell.
const CellPos& LevelData::Shape::Anchor() const {
  assert(!cellPositions.empty());
  return cellPositions.front();
}

bool LevelData::Shape::IsAnchorFlipped() const {
  const CellPos& a = Anchor();
  // Cell (3,2) has the sum 5 and is flipped, (2,2) has 4 and is not. Coordinates must not be
  // negative, as -1 % 2 is -1 in C++.
  return (a.x + a.y) % 2 == 1;
}

// Members are initialized in the order the class declares them, not the order written here. m_id
// must be declared before m_packId, and m_source before m_levelFile, or they would read strings
// that were already moved from.
LevelData::LevelData(std::string levelFile, std::string packId, int levelIndex)
    : m_id(packId + "_" + std::to_string(levelIndex)),
      m_packId(std::move(packId)),
      m_levelIndex(levelIndex),
      m_source(levelFile),
      m_levelFile(std::move(levelFile)) {}

// No file name is set, so LevelFileText never loads anything and error messages name only the
// level id.
LevelData LevelData::FromText(std::string text, std::string packId, int levelIndex) {
  LevelData level;
  level.m_id = packId + "_" + std::to_string(levelIndex);
  level.m_packId = std::move(packId);
  level.m_levelIndex = levelIndex;
  level.m_levelFileText = std::move(text);
  return level;
}

const std::string& LevelData::LevelFileText() const {
  if (m_levelFileText.empty() && !m_levelFile.empty()) {
    std::string error;
    if (auto text = Engine::Resources::LoadText(m_levelFile, &error)) {
      m_levelFileText = std::move(*text);
    } else {
      m_loadError = error;
    }
    // Clearing the name after success and failure alike limits loading to one attempt, even when
    // the text stays empty. m_source still holds the name for error messages.
    m_levelFile.clear();
  }
  return m_levelFileText;
}

bool LevelData::TryParse(std::string* error) const {
  if (!m_isLevelFileParsed && !m_parseFailed) {
    // Parsing fills a local result first, so a text that breaks off halfway leaves the level's
    // fields untouched.
    ParsedLevel parsed;
    if (auto reason = ParseText(LevelFileText(), parsed)) {
      m_parseFailed = true;
      m_parseError = "level " + m_id;
      if (!m_source.empty()) m_parseError += " (" + m_source + ")";
      m_parseError += ": " + *reason;
      if (!m_loadError.empty()) m_parseError += " [" + m_loadError + "]";
    } else {
      m_timestamp = std::move(parsed.timestamp);
      m_levelType = parsed.levelType;
      m_hexagonOrientation = parsed.orientation;
      m_yCells = parsed.yCells;
      m_xCells = parsed.xCells;
      m_gridCellTypes = std::move(parsed.grid);
      m_shapes = std::move(parsed.shapes);
      m_isLevelFileParsed = true;
    }
  }
  if (!m_isLevelFileParsed && error) *error = m_parseError;
  return m_isLevelFileParsed;
}

void LevelData::ParseLevelFile() const {
  if (!TryParse()) throw LevelFormatError(m_parseError);
}

// The getters call this first, so parsing needs no separate step. After a failed parse each call
// throws again with the stored message and does not read the text a second time.
void LevelData::RequireParsed() const {
  if (!m_isLevelFileParsed) ParseLevelFile();
}

const std::string& LevelData::Timestamp() const {
  RequireParsed();
  return m_timestamp;
}

LevelData::LevelType LevelData::Type() const {
  RequireParsed();
  return m_levelType;
}

LevelData::HexagonOrientation LevelData::Orientation() const {
  RequireParsed();
  return m_hexagonOrientation;
}

int LevelData::YCells() const {
  RequireParsed();
  return m_yCells;
}

int LevelData::XCells() const {
  RequireParsed();
  return m_xCells;
}

// Rows come first: the cell at column x and row y is [y][x].
const std::vector<std::vector<LevelData::CellType>>& LevelData::GridCellTypes() const {
  RequireParsed();
  return m_gridCellTypes;
}

const std::vector<LevelData::Shape>& LevelData::Shapes() const {
  RequireParsed();
  return m_shapes;
}

}  // namespace Tessera::Blocks
