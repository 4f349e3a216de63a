/*
 * Checks the board's layout arithmetic on plain numbers, without a scene or a window. The tests
 * follow the order in which a layout comes about: the board is split into grid area and tray, the
 * cell size follows from the grid area, cells get their positions, and shapes are arranged in
 * their containers and scaled to the tray's slots. Y grows upwards, so rows further down have
 * smaller y. Expected values are worked out by hand from the geometry, and levels come from the
 * same text format the game reads.
 */
#include <gtest/gtest.h>

#include "puzzle/BoardLayout.h"

namespace {

using namespace Tessera::Blocks;
using Engine::Vector2;
using Tessera::CellPos;
using Type = LevelData::LevelType;
using Orientation = LevelData::HexagonOrientation;

// x counts the columns and y the rows. The orientation matters to the hexagon cases alone, so it
// has a default.
BoardGeometry Board(Type type, int x, int y, Orientation o = Orientation::Vertical) {
  return BoardGeometry{type, o, x, y};
}

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(BoardLayout, SplitsTheBoardIntoASquareGridAreaAndTheTray) {
  // The grid side is the smaller of the width, 600, and two thirds of the height without the gap,
  // 970 * 2 / 3 = 646.7. The square hangs from the top edge at 500, so its centre is at 500 - 300
  // = 200. The tray gets 1000 - 600 - 30 = 370 and rests on the bottom edge: -500 + 185 = -315.
  const auto c = BoardLayout::SizeAndPositionContainers({600.f, 1000.f}, 30.f);
  EXPECT_EQ(c.gridSize, Vector2(600.f, 600.f));
  EXPECT_EQ(c.gridPosition, Vector2(0.f, 200.f));
  EXPECT_FLOAT_EQ(c.trayHeight, 370.f);
  EXPECT_EQ(c.trayPosition, Vector2(0.f, -315.f));
  // 5 columns, 8 rows, cells of at most 100: the rows decide.
  EXPECT_EQ(BoardLayout::GetTileSize(Board(Type::Square, 5, 8), c.gridSize, 100), Vector2(75.f, 75.f));
}

TEST(BoardLayout, GridAndTrayStayInsideTheBoardInAnyShape) {
  // Portrait, nearly square and landscape boards, then one that is lower than the gap itself and
  // one without any size. The last two must still give sizes that are not negative.
  struct Case {
    Vector2 board;
    float gap;
  } cases[] = {{{600.f, 1000.f}, 30.f}, {{1080.f, 1200.f}, 30.f}, {{1600.f, 700.f}, 30.f},
               {{900.f, 400.f}, 30.f},  {{500.f, 20.f}, 30.f},    {{0.f, 0.f}, 30.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.board.x << " x " << c.board.y);
    const auto l = BoardLayout::SizeAndPositionContainers(c.board, c.gap);
    EXPECT_EQ(l.gridSize.x, l.gridSize.y) << "the grid area is square";
    EXPECT_GE(l.gridSize.x, 0.f);
    EXPECT_LE(l.gridSize.x, c.board.x + 1e-3f);
    EXPECT_GE(l.trayHeight, 0.f);
    const float gridTop = l.gridPosition.y + l.gridSize.y / 2.f, gridBottom = gridTop - l.gridSize.y;
    const float trayTop = l.trayPosition.y + l.trayHeight / 2.f, trayBottom = trayTop - l.trayHeight;
    EXPECT_LE(gridTop, c.board.y / 2.f + 1e-3f);
    EXPECT_GE(trayBottom, -c.board.y / 2.f - 1e-3f);
    // A board no higher than the gap has no room to keep it, so the distance is checked only on
    // higher ones.
    if (c.board.y > c.gap) {
      EXPECT_GE(gridBottom - trayTop, c.gap - 1e-3f) << "they keep the gap";
    }
  }
  // A landscape board keeps a third of what the gap leaves for the tray.
  const auto wide = BoardLayout::SizeAndPositionContainers({1600.f, 700.f}, 30.f);
  // Here the height decides: 700 - 30 = 670 is shared as 223.3 for the tray and 446.7 for the
  // grid, far less than the width of 1600.
  EXPECT_FLOAT_EQ(wide.trayHeight, 670.f / 3.f);
  EXPECT_FLOAT_EQ(wide.gridSize.x, 670.f * 2.f / 3.f);
}

TEST(BoardLayout, CellSizeOfEveryBoardKind) {
  // The factor 0.8660254 is half the square root of three, the height of an equilateral triangle
  // of side one, and 1.1547005 is its inverse. For three columns of vertical hexagons the odd rows
  // add half a cell, so 700 / 3.5 = 200 is the width. In the row with cap 50 the width takes the
  // cap and the height follows as 57.7. A kind outside the enum gives a zero size.
  struct Case {
    BoardGeometry board;
    Vector2 area;
    int maxCell;
    Vector2 expected;
  } cases[] = {
      {Board(Type::Square, 4, 4), {600, 600}, 100, {100, 100}},
      // Neighbouring triangles overlap by half: 3 columns are 2 triangle widths.
      {Board(Type::Triangle, 3, 1), {600, 600}, 1000, {300, 300 * 0.8660254f}},
      // Too many rows for that width: the height decides.
      {Board(Type::Triangle, 3, 4), {600, 600}, 1000, {150 * 1.1547005f, 150}},
      {Board(Type::Hexagon, 3, 2), {700, 700}, 1000, {200, 200 * 1.1547005f}},
      {Board(Type::Hexagon, 2, 6),
       {700, 700},
       1000,
       {700 / 6.25f * 1.3333334f * 0.8660254f, 700 / 6.25f * 1.3333334f}},
      {Board(Type::Hexagon, 3, 2, Orientation::Horizontal),
       {650, 650},
       1000,
       {650 / 3.25f * 1.3333334f, 650 / 3.25f * 1.3333334f * 0.8660254f}},
      {Board(Type::Hexagon, 2, 6, Orientation::Horizontal), {650, 650}, 1000, {100 * 1.1547005f, 100}},
      {Board(Type::Hexagon, 2, 2), {700, 700}, 50, {50, 50 * 1.1547005f}},
      {Board(static_cast<Type>(7), 2, 2), {700, 700}, 50, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.board.type));
    ExpectNear(BoardLayout::GetTileSize(c.board, c.area, c.maxCell), c.expected);
  }
}

TEST(BoardLayout, CellPositionsOfEveryBoardKind) {
  const Vector2 tile(100.f, 80.f);
  // Expected values are offsets from cell (0,0), right and down. A tile that is not square shows
  // when the axes are mixed up: triangle (3,1) lies 3 * 50 = 150 to the right and a full 80 down,
  // while hexagon row 1 is only 0.75 * 80 = 60 down.
  struct Case {
    BoardGeometry board;
    CellPos cell;
    Vector2 expected;
  } cases[] = {
      {Board(Type::Square, 5, 5), {2, 3}, {200, -240}},
      {Board(Type::Triangle, 5, 5), {3, 1}, {150, -80}},
      // Odd rows half a cell to the right and rows 0.75 of a cell apart.
      {Board(Type::Hexagon, 5, 5), {0, 1}, {50, -60}},
      {Board(Type::Hexagon, 5, 5), {2, 2}, {200, -120}},
      // Odd columns half a cell down and columns 0.75 of a cell apart.
      {Board(Type::Hexagon, 5, 5, Orientation::Horizontal), {1, 0}, {75, -40}},
      {Board(Type::Hexagon, 5, 5, Orientation::Horizontal), {2, 1}, {150, -80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell.ToString());
    ExpectNear(BoardLayout::GetTilePosition(c.board, c.cell, tile), c.expected);
  }
}

TEST(BoardLayout, TheGridOutlineIsCentredAndHolesDoNotCount) {
  // A hole in the first column: the outline is the three right columns.
  const auto level = LevelData::FromText("c,0,False,2,4,0,2,2,2,0,3,3,3", "p", 0);
  std::vector<BoardLayout::CellLayout> cells;
  BoardLayout::LayoutGridCells(level, {10.f, 10.f}, cells);
  // The two holes yield no entry, leaving six cells listed row by row, from (1,0) to (3,1). Their
  // outline is 30 by 20 and centred on zero, so the first centre is at -15 + 5 = -10 and 10 - 5 =
  // 5.
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[0].cell, CellPos(1, 0));
  ExpectNear(cells[0].position, {-10.f, 5.f});
  ExpectNear(cells[5].position, {10.f, -5.f});
}

TEST(BoardLayout, TheTrayGrowsByRowsAndColumnsInTurn) {
  // Starting from four columns and one row, a row is added, then a column, and so on until the
  // shapes fit: 4x1, 4x2, 5x2, 5x3, 6x3, 6x4, 7x4. So 9 shapes need 5x2 and 26 need 7x4. An empty
  // tray keeps the starting grid.
  struct Case {
    int shapes, columns, rows;
  } cases[] = {{0, 4, 1}, {4, 4, 1}, {5, 4, 2}, {8, 4, 2}, {9, 5, 2}, {11, 5, 3}, {26, 7, 4}};
  for (const Case& c : cases) {
    const auto g = BoardLayout::GetTrayGrid(c.shapes, 4);
    EXPECT_EQ(g.columns, c.columns) << c.shapes;
    EXPECT_EQ(g.rows, c.rows) << c.shapes;
  }
  const auto cell =
      BoardLayout::GetTrayCellSize({5, 2}, {1000.f, 500.f}, {20.f, 10.f}, {30.f, 10.f, 5.f, 15.f});
  // Across, four spacings of 20 and paddings of 30 and 10 leave 880, or 176 for each of five
  // columns. Down, one spacing of 10 and paddings of 5 and 15 leave 470, or 235 for each of two
  // rows.
  ExpectNear(cell, {(1000.f - 80.f - 40.f) / 5.f, (500.f - 10.f - 20.f) / 2.f});
}

TEST(BoardLayout, ShapeTilesSitInTheirContainerLikeOnTheBoard) {
  // An L of squares: bounds 2 x 2.
  auto square = LevelData::FromText("s,0,False,2,2,3,0,3,3", "p", 0);
  BoardLayout::ShapeTiles tiles;
  // Positions are tile centres measured from the container's centre, in the order of the shape's
  // cells: (0,0) is up and left of the middle, (1,1) down and right.
  BoardLayout::LayoutShapeTiles(BoardGeometry::Of(square), square.Shapes()[0], {100.f, 100.f}, tiles);
  ExpectNear(tiles.containerSize, {200.f, 200.f});
  ASSERT_EQ(tiles.positions.size(), 3u);
  ExpectNear(tiles.positions[0], {-50.f, 50.f});
  ExpectNear(tiles.positions[2], {50.f, -50.f});

  // Vertical hexagons whose anchor lies in an odd row: the shape takes the board's shift
  // of odd rows, so (1,1) sits half a cell right of (1,2) as on the board.
  auto hex = LevelData::FromText("h,2,False,3,2,0,0,0,3,0,3", "p", 0);
  const auto& shape = hex.Shapes()[0];
  ASSERT_EQ(shape.Anchor(), CellPos(1, 1));
  BoardLayout::LayoutShapeTiles(BoardGeometry::Of(hex), shape, {100.f, 120.f}, tiles);
  // The odd row's shift widens the pair to 100 + 50 = 150, and rows 0.75 of a cell apart make it
  // 120 + 90 = 210 high. The tiles then lie at (25,45) and (-25,-45), which is why their sum below
  // is zero.
  ExpectNear(tiles.containerSize, {150.f, 210.f});
  ExpectNear(tiles.positions[0] - tiles.positions[1],
             BoardLayout::GetTilePosition(BoardGeometry::Of(hex), {1, 1}, {100.f, 120.f}) -
                 BoardLayout::GetTilePosition(BoardGeometry::Of(hex), {1, 2}, {100.f, 120.f}));
  ExpectNear(tiles.positions[0] + tiles.positions[1], {0.f, 0.f});

  // Triangles: three cells wide overlap to two widths.
  auto tri = LevelData::FromText("t,1,False,1,3,4,4,4", "p", 0);
  BoardLayout::LayoutShapeTiles(BoardGeometry::Of(tri), tri.Shapes()[0], {100.f, 86.6f}, tiles);
  ExpectNear(tiles.containerSize, {200.f, 86.6f});
  ExpectNear(tiles.positions[1], {0.f, 0.f});
}

TEST(BoardLayout, TrayScaleFitsTheTighterAxis) {
  EXPECT_FLOAT_EQ(BoardLayout::TrayScale({400.f, 100.f}, {100.f, 100.f}), 0.25f);
  EXPECT_FLOAT_EQ(BoardLayout::TrayScale({100.f, 400.f}, {100.f, 100.f}), 0.25f);
  // Across it needs 100 / 300 and down 200 / 200, so the width decides and the shape keeps its
  // proportions.
  EXPECT_FLOAT_EQ(BoardLayout::TrayScale({300.f, 200.f}, {100.f, 200.f}), 1.f / 3.f);
}

}  // namespace
