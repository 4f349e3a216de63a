/*
 * Pins down the level text format: a timestamp, board kind, hexagon flag, row count and column
 * count, then one code per cell, row by row. Most tests parse a short text and compare the grid
 * and shapes with values worked out by hand, while a table of bad texts checks the error wording
 * and that no partial data can be read. The last tests read levels from files in a temporary
 * content root, where parsing waits until parsed data is first asked for.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "puzzle/CellPosPrint.h"
#include "puzzle/LevelData.h"
#include "support/TempDir.h"

namespace Tessera::Blocks {
namespace {

using CT = LevelData::CellType;

// A parse error is reported with its text but does not stop the test here; the getters called next
// would then throw LevelFormatError.
LevelData Parsed(const std::string& text) {
  LevelData level = LevelData::FromText(text, "p3", 12);
  std::string error;
  EXPECT_TRUE(level.TryParse(&error)) << error;
  return level;
}

// Pairs are x first, then y, while GridCellTypes is indexed [y][x].
std::vector<CellPos> Cells(std::initializer_list<std::pair<int, int>> list) {
  std::vector<CellPos> out;
  for (auto [x, y] : list) out.emplace_back(x, y);
  return out;
}

TEST(CellPos, EqualityCopyAndText) {
  CellPos a(3, 0);
  EXPECT_EQ(a.ToString(), "[3,0]");
  EXPECT_TRUE(a.Equals(a.Copy()));
  EXPECT_FALSE(a.Equals(CellPos(0, 3)));
  EXPECT_EQ(CellPos(-1, 12).ToString(), "[-1,12]");
}

// The cells read 5 5 0 in row 0 and 1 6 6 in row 1. Code 0 is a blank, 1 is a block, and both 5
// and 6 give Normal cells that belong to a shape.
TEST(LevelData, SquareExampleGivesCellsAndShapesInScanOrder) {
  LevelData level = Parsed("L7,0,False,2,3,5,5,0,1,6,6");
  EXPECT_EQ(level.Timestamp(), "L7");
  EXPECT_EQ(level.Type(), LevelData::LevelType::Square);
  EXPECT_TRUE(level.IsVertHexagons());
  EXPECT_EQ(level.YCells(), 2);
  EXPECT_EQ(level.XCells(), 3);
  std::vector<std::vector<CT>> grid = {{CT::Normal, CT::Normal, CT::Blank},
                                       {CT::Block, CT::Normal, CT::Normal}};
  EXPECT_EQ(level.GridCellTypes(), grid);
  ASSERT_EQ(level.Shapes().size(), 2u);
  const auto& s0 = level.Shapes()[0];
  const auto& s1 = level.Shapes()[1];
  EXPECT_EQ(s0.index, 0);
  EXPECT_EQ(s0.cellPositions, Cells({{0, 0}, {1, 0}}));
  // RectInt holds x, y, width and height, so two cells side by side from the origin give 0, 0, 2,
  // 1.
  EXPECT_EQ(s0.bounds, (RectInt{0, 0, 2, 1}));
  EXPECT_EQ(s1.index, 1);
  EXPECT_EQ(s1.cellPositions, Cells({{1, 1}, {2, 1}}));
  EXPECT_EQ(s1.bounds, (RectInt{1, 1, 2, 1}));
  EXPECT_EQ(s1.Anchor(), CellPos(1, 1));
}

TEST(LevelData, HexagonFlagIsCaseFreeAndGivesHorizontal) {
  LevelData level = Parsed("7,2,TRUE,1,2,4,4");
  EXPECT_EQ(level.Type(), LevelData::LevelType::Hexagon);
  EXPECT_EQ(level.Orientation(), LevelData::HexagonOrientation::Horizontal);
  EXPECT_FALSE(level.IsVertHexagons());
  ASSERT_EQ(level.Shapes().size(), 1u);
  EXPECT_EQ(level.Shapes()[0].index, 0);
  EXPECT_EQ(level.Shapes()[0].bounds, (RectInt{0, 0, 2, 1}));
}

// Cells are grouped by code alone, not by contact: the two 9s lie at [0,0] and [1,1], which share
// no side, and still make one shape.
TEST(LevelData, ShapeIndicesFollowFirstAppearanceNotCodeValue) {
  // 9 appears first, then 3, then the negative code -4 (an ordinary shape code).
  LevelData level = Parsed("t,0,False,2,3,9,3,3,-4,9,-4");
  ASSERT_EQ(level.Shapes().size(), 3u);
  EXPECT_EQ(level.Shapes()[0].cellPositions, Cells({{0, 0}, {1, 1}}));
  EXPECT_EQ(level.Shapes()[1].cellPositions, Cells({{1, 0}, {2, 0}}));
  EXPECT_EQ(level.Shapes()[2].cellPositions, Cells({{0, 1}, {2, 1}}));
  EXPECT_EQ(level.Shapes()[2].index, 2);
}

// The 5s sit at x 0 and x 3 of row 0, so the bounds are 4 wide although the shape has only two
// cells.
TEST(LevelData, SplitShapeBoundsSpanTheGap) {
  LevelData level = Parsed("t,0,false,2,4,5,1,0,5,1,7,7,1");
  ASSERT_EQ(level.Shapes().size(), 2u);
  EXPECT_EQ(level.Shapes()[0].cellPositions, Cells({{0, 0}, {3, 0}}));
  EXPECT_EQ(level.Shapes()[0].bounds, (RectInt{0, 0, 4, 1}));
  EXPECT_EQ(level.Shapes()[1].bounds, (RectInt{1, 1, 2, 1}));
}

// After trimming, +1 is the triangle kind, and the two cells are 2 and -0002, which reads as -2.
// These are different codes, hence two shapes.
TEST(LevelData, TokenSyntax) {
  // White space around integers and the flag is fine; the timestamp keeps its spaces;
  // tokens after the last cell are ignored.
  LevelData level = Parsed(" v1 ,\n+1 , true\r\n,1,\t2,\n 2 ,-0002,garbage,,");
  EXPECT_EQ(level.Timestamp(), " v1 ");
  EXPECT_EQ(level.Type(), LevelData::LevelType::Triangle);
  EXPECT_EQ(level.Orientation(), LevelData::HexagonOrientation::Horizontal);
  ASSERT_EQ(level.Shapes().size(), 2u);
  EXPECT_EQ(level.Shapes()[1].cellPositions, Cells({{1, 0}}));
  EXPECT_NE(Parsed("v1 ,0,False,1,1,2").Timestamp(), Parsed("v1,0,False,1,1,2").Timestamp());
}

// No rows gives an empty outer vector, while two rows with -1 columns gives two empty rows. Code
// that looks at the first row must therefore check for both cases.
TEST(LevelData, ZeroAndNegativeCountsGiveEmptyBoards) {
  LevelData zero = Parsed("t,0,False,0,5");
  EXPECT_TRUE(zero.GridCellTypes().empty());
  EXPECT_TRUE(zero.Shapes().empty());
  LevelData negative = Parsed("t,0,False,-2,3");
  EXPECT_TRUE(negative.GridCellTypes().empty());
  LevelData noColumns = Parsed("t,0,False,2,-1");
  ASSERT_EQ(noColumns.GridCellTypes().size(), 2u);
  EXPECT_TRUE(noColumns.GridCellTypes()[0].empty());
  EXPECT_TRUE(noColumns.Shapes().empty());
}

// On this triangle board the 2s start at [1,0] and the 3s at [2,0]. In row 0 the odd column is
// flipped and the even one is not.
TEST(LevelData, AnchorFlippedFollowsCellParity) {
  LevelData level = Parsed("t,1,False,2,4,0,2,3,3,0,2,2,3");
  ASSERT_EQ(level.Shapes().size(), 2u);
  EXPECT_EQ(level.Shapes()[0].Anchor(), CellPos(1, 0));
  EXPECT_TRUE(level.Shapes()[0].IsAnchorFlipped());
  EXPECT_EQ(level.Shapes()[1].Anchor(), CellPos(2, 0));
  EXPECT_FALSE(level.Shapes()[1].IsAnchorFlipped());
}

struct BadLevel {
  const char* name;
  const char* text;
  const char* expected;  // part of the error text
};

// GoogleTest finds this overload through the namespace of BadLevel and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const BadLevel& bad, std::ostream* os) {
  *os << bad.name;
}

class LevelDataErrors : public testing::TestWithParam<BadLevel> {};

// The failure is kept: TryParse returns it as text, ParseError repeats it, and the parsed getters
// throw it. Id still works because it is built from the pack id and index given to FromText.
TEST_P(LevelDataErrors, FailWithIdAndTokenAndLeaveNothingParsed) {
  LevelData level = LevelData::FromText(GetParam().text, "p3", 12);
  std::string error;
  EXPECT_FALSE(level.TryParse(&error));
  EXPECT_NE(error.find("level p3_12"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
  EXPECT_FALSE(level.IsLevelFileParsed());
  EXPECT_EQ(level.ParseError(), error);
  // Every parsed view fails the same way instead of handing out partial data.
  try {
    (void)level.GridCellTypes();
    // Reached only if the getter returned normally, so a missing exception fails the test too.
    ADD_FAILURE() << "no error for " << GetParam().text;
  } catch (const LevelFormatError& e) {
    EXPECT_EQ(std::string(e.what()), error);
  }
  EXPECT_THROW((void)level.Timestamp(), LevelFormatError);
  EXPECT_THROW((void)level.Shapes(), LevelFormatError);
  EXPECT_EQ(level.Id(), "p3_12");
}

// Tokens count from 0, so cell [x,y] is token 5 + y * columns + x. In TooFewCells, [1,1] on a 2 x
// 2 board is 5 + 2 + 1 = 8, and the text ends at token 7. A side above 40 is refused by itself,
// even when the other count is 0, as in HugeRowCount. Case names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelDataErrors,
    testing::Values(
        BadLevel{"EmptyText", "", "token 1 (board kind) is missing: the text is empty"},
        BadLevel{"OnlyTimestamp", "v1", "token 1 (board kind) is missing: the text has 1 token"},
        BadLevel{"KindNotInteger", "v1,sq,False,1,1,2", "token 1 (board kind) \"sq\" is not an integer"},
        BadLevel{"NoFlag", "v1,0", "token 2 (hexagon flag) is missing"},
        BadLevel{"FlagWord", "v1,0,yes,1,1,2", "token 2 (hexagon flag) \"yes\" is neither True nor False"},
        BadLevel{"FlagWithInnerSpace", "v1,0,Fals e,1,1,2", "token 2 (hexagon flag)"},
        BadLevel{"NoColumnCount", "v1,0,False,1", "token 4 (column count) is missing"},
        BadLevel{"RowCountDecimal", "v1,0,False,1.5,1,2", "token 3 (row count) \"1.5\" is not an integer"},
        BadLevel{"ColumnCountHex", "v1,0,False,1,0x2,2", "token 4 (column count) \"0x2\" is not an integer"},
        BadLevel{"TooFewCells", "v1,0,False,2,2,2,2,3",
                 "token 8 (cell [1,1]) is missing: the text has 8 tokens"},
        BadLevel{"CellWithSuffix", "v1,0,False,1,2,2,2x", "token 6 (cell [1,0]) \"2x\" is not an integer"},
        BadLevel{"EmptyCellToken", "v1,0,False,1,2,2,,3", "token 6 (cell [1,0]) \"\" is not an integer"},
        BadLevel{"BlankCellToken", "v1,0,False,1,2,2, ", "token 6 (cell [1,0]) \" \" is not an integer"},
        BadLevel{"SignOnly", "v1,0,False,1,2,2,-", "token 6 (cell [1,0]) \"-\" is not an integer"},
        BadLevel{"InnerSpace", "v1,0,False,1,2,2,2 2", "token 6 (cell [1,0]) \"2 2\" is not an integer"},
        BadLevel{"TwoSigns", "v1,0,False,1,2,2,+-2", "token 6 (cell [1,0])"},
        BadLevel{"JustAboveIntMax", "v1,0,False,1,1,2147483648",
                 "token 5 (cell [0,0]) \"2147483648\" is out of"},
        BadLevel{"HugeNumber", "v1,0,False,1,1,99999999999999999999999",
                 "is out of the 32-bit integer range"},
        BadLevel{"HugeRowCount", "v1,0,False,2000000000,0", "token 3 (row count) 2000000000 is above"},
        BadLevel{"HugeColumnCount", "v1,0,False,1,5000", "token 4 (column count) 5000 is above"},
        BadLevel{"JustAboveTheLargestSide", "v1,0,False,41,1",
                 "token 3 (row count) 41 is above the largest board side 40 (the board must be built within"}),
    [](const testing::TestParamInfo<BadLevel>& p) { return std::string(p.param.name); });

// These are the last codes inside the 32-bit range; the table's 2147483648 is the first one above
// it.
TEST(LevelData, IntegerLimitsStillParse) {
  LevelData level = Parsed("t,0,False,1,2,2147483647,-2147483648");
  ASSERT_EQ(level.Shapes().size(), 2u);
}

TEST(LevelData, TheLargestSideParses) {
  std::string text = "t,0,False,40,40";
  // 40 is even, so i has the parity of its column: even columns hold shape code 2 and odd ones are
  // blocks.
  for (int i = 0; i < 40 * 40; ++i) text += i % 2 ? ",1" : ",2";
  LevelData level = Parsed(text);
  EXPECT_EQ(level.YCells(), LevelData::MAX_BOARD_SIDE);
  EXPECT_EQ(level.XCells(), LevelData::MAX_BOARD_SIDE);
}

class LevelDataResource : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Resources::SetContentRoot(m_dir.Path());
    ASSERT_TRUE(Engine::Files::CreateDirectories(m_dir.File("Levels/b1/p1")));
    // Resource paths leave out the .txt ending. The line breaks inside this text are legal white
    // space around the cell codes.
    ASSERT_TRUE(Engine::Files::WriteAtomic(m_dir.File("Levels/b1/p1/3.txt"), "s1,0,False,1,2,\n4,4\n"));
  }
  TempDir m_dir;
};

// The first file holds 4,4, which is one shape, and the rewritten one 4,5, which is two. Seeing
// two shapes and timestamp s2 proves that the constructor and the identity getters had not read
// the file.
TEST_F(LevelDataResource, ReadsOnFirstParsedViewAndReleasesTheFile) {
  LevelData level("Levels/b1/p1/3", "p1", 2);
  EXPECT_EQ(level.Id(), "p1_2");
  EXPECT_EQ(level.PackId(), "p1");
  EXPECT_EQ(level.LevelIndex(), 2);
  EXPECT_FALSE(level.IsLevelFileParsed());
  EXPECT_EQ(level.LevelFile(), "Levels/b1/p1/3");
  // The identity never reads the file: changing it now is still seen by the parse.
  ASSERT_TRUE(Engine::Files::WriteAtomic(m_dir.File("Levels/b1/p1/3.txt"), "s2,0,False,1,2,4,5"));
  EXPECT_EQ(level.Shapes().size(), 2u);
  EXPECT_EQ(level.Timestamp(), "s2");
  EXPECT_TRUE(level.IsLevelFileParsed());
  // The path is dropped once the text is parsed, so LevelFile cannot be used to find the source
  // afterwards.
  EXPECT_TRUE(level.LevelFile().empty());
}

// A missing file takes the same error route as a bad text: TryParse returns false, and the message
// adds the resource path in brackets after the id.
TEST_F(LevelDataResource, MissingFileFailsAtTokenOne) {
  LevelData level("Levels/b1/p1/99", "p1", 98);
  std::string error;
  EXPECT_FALSE(level.TryParse(&error));
  EXPECT_NE(error.find("level p1_98 (Levels/b1/p1/99): token 1 (board kind) is missing"), std::string::npos)
      << error;
  EXPECT_NE(error.find("resource not found"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tessera::Blocks
