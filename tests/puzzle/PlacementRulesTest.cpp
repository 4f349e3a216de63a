/*
 * Checks the rules that turn a dragged shape into board cells, for square, triangle and both
 * hexagon layouts. Small boards are parsed from level text; a table of cases then asks
 * GetShapeGridTiles which cells a shape would cover, and further tests ask whether an anchor cell
 * or a whole placement is accepted. The last two tests pin the neighbour table by hand-listed
 * cells, then use it to cross-check MapShapeCell. Hexagon rows or columns are staggered, so moving
 * a shape is not plain addition of an offset, and much of the data here exists to show that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "puzzle/CellPosPrint.h"
#include "puzzle/PlacementRules.h"

namespace Tessera::Blocks {
namespace {

using Tiles = std::optional<std::vector<std::optional<CellPos>>>;
// Marks one uncovered cell inside a list that does exist, which differs from having no list at
// all.
const std::optional<CellPos> BLANK = std::nullopt;

// Vertical hexagons: shape 1 is (1,0) with (1,1) below it; the rest are single cells.
const char* const VERT = "v,2,False,3,3,2,5,3,4,5,6,7,8,9";
// Vertical hexagons: shape 3 is (0,1) in an odd row with (0,2) below it.
const char* const VERT_ODD = "v,2,False,3,3,2,3,4,5,6,7,5,8,9";
// Horizontal hexagons: shape 0 is the row (0,0) (1,0) (2,0).
const char* const HORZ = "h,2,True,2,4,5,5,5,2,3,4,6,7";
// Square: shape 0 is (0,0) (1,0) next to a hole at (2,0); a block at (0,1); shape 1 is (1,1) (2,1).
const char* const SQUARE = "s,0,False,2,3,5,5,0,1,6,6";

struct CoverCase {
  const char* name;
  // The fourth and fifth fields are rows and columns, followed by one code per cell, row by row.
  // SQUARE is thus 2 rows of 3: 5 5 0 over 1 6 6, where 0 is the hole and 1 the block.
  const char* level;
  // Shapes are numbered by where their code first appears in reading order, not by the code: in
  // VERT, code 5 is the second one met, so it is shape 1.
  int shape;
  std::optional<CellPos> reference;  // the shape cell put on `at`; the anchor when absent
  CellPos at;
  // Absent as a whole when some cell would leave the board. A hole under the shape keeps the list
  // and blanks only its own entry. The order of entries matters, because the vectors are compared
  // element by element.
  Tiles expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CoverCase; failures then show the case name instead of raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.name;
}

class ShapeGridTiles : public testing::TestWithParam<CoverCase> {};

TEST_P(ShapeGridTiles, CoversTheExpectedCells) {
  const CoverCase& c = GetParam();
  LevelData level = LevelData::FromText(c.level, "t", 0);
  // `at` throws on a wrong shape number in the table, so a mistyped case fails instead of reading
  // past the list.
  const auto& shape = level.Shapes().at(static_cast<std::size_t>(c.shape));
  Tiles tiles = PlacementRules::GetShapeGridTiles(level, shape, c.reference.value_or(shape.Anchor()), c.at);
  EXPECT_EQ(tiles, c.expected);
}

using V = std::vector<std::optional<CellPos>>;
// The last argument names each test after its case, so names must be unique and made of characters
// GoogleTest allows. In VertShiftLeavesBoard the anchor (2,1) fits, but the lower cell shifts to
// (3,2), outside 3 columns. SquareOverBlock still lists the blocked cell (0,1): coverage is about
// geometry, and refusing blocks is left to CanPlaceShapeOnGridAt.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeGridTiles,
    testing::Values(
        // The odd-row drop of a vertical pair shifts the lower cell right.
        CoverCase{"VertEvenToOdd", VERT, 1, {}, {0, 1}, V{CellPos(0, 1), CellPos(1, 2)}},
        CoverCase{"VertSameParity", VERT, 1, {}, {1, 0}, V{CellPos(1, 0), CellPos(1, 1)}},
        CoverCase{"VertShiftLeavesBoard", VERT, 1, {}, {2, 1}, std::nullopt},
        CoverCase{"VertBelowBoard", VERT, 1, {}, {0, 2}, std::nullopt},
        CoverCase{"VertOddToEven", VERT_ODD, 3, {}, {1, 0}, V{CellPos(1, 0), CellPos(0, 1)}},
        // Lifting by the lower cell: the mapping is anchored on the touched cell.
        CoverCase{
            "VertReferenceBelowAnchor", VERT, 1, CellPos(1, 1), {1, 2}, V{CellPos(0, 1), CellPos(1, 2)}},
        CoverCase{"HorzEvenToOdd", HORZ, 0, {}, {1, 0}, V{CellPos(1, 0), CellPos(2, 1), CellPos(3, 0)}},
        CoverCase{"HorzSameParity", HORZ, 0, {}, {0, 1}, V{CellPos(0, 1), CellPos(1, 1), CellPos(2, 1)}},
        CoverCase{"HorzShiftLeavesBoard", HORZ, 0, {}, {1, 1}, std::nullopt},
        CoverCase{"SquareOverHole", SQUARE, 0, {}, {1, 0}, V{CellPos(1, 0), BLANK}},
        CoverCase{"SquareOverBlock", SQUARE, 0, {}, {0, 1}, V{CellPos(0, 1), CellPos(1, 1)}},
        CoverCase{"SquareRightEdge", SQUARE, 0, {}, {2, 0}, std::nullopt},
        CoverCase{"SquareNegative", SQUARE, 1, {}, {-1, 1}, std::nullopt},
        CoverCase{"SquareBelow", SQUARE, 1, {}, {1, 2}, std::nullopt}),
    [](const testing::TestParamInfo<CoverCase>& p) { return std::string(p.param.name); });

TEST(PlacementRules, TriangleAnchorsLandOnlyOnTheirOwnOrientation) {
  // Shape 1 (code 3) starts on the upside-down cell (1,0); shape 0 on the upright (0,0).
  LevelData level = LevelData::FromText("t,1,False,2,4,2,3,3,4,5,5,6,6", "t", 0);
  const BoardGeometry board = BoardGeometry::Of(level);
  const auto& flipped = level.Shapes()[1];
  const auto& upright = level.Shapes()[0];
  ASSERT_TRUE(flipped.IsAnchorFlipped());
  ASSERT_FALSE(upright.IsAnchorFlipped());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Orientation follows the parity of x + y: (1,0) is odd and upside-down, (0,0) even and
      // upright. Both shapes are tried on all 8 cells, so each cell accepts exactly one of them.
      const bool odd = (x + y) % 2 == 1;
      EXPECT_EQ(PlacementRules::AcceptsAnchorAt(board, flipped, {x, y}), odd) << x << "," << y;
      EXPECT_EQ(PlacementRules::AcceptsAnchorAt(board, upright, {x, y}), !odd) << x << "," << y;
    }
  }
  // Squares have no orientation: an anchor from the even cell (0,0) may land on the odd cell
  // (1,0).
  LevelData square = LevelData::FromText(SQUARE, "t", 0);
  EXPECT_TRUE(PlacementRules::AcceptsAnchorAt(BoardGeometry::Of(square), square.Shapes()[0], {1, 0}));
}

TEST(PlacementRules, PlacementNeedsFreeNormalCellsOnTheBoard) {
  LevelData level = LevelData::FromText(SQUARE, "t", 0);
  const auto& s0 = level.Shapes()[0];
  const auto& s1 = level.Shapes()[1];
  using PlacementRules::CanPlaceShapeOnGridAt;
  using PlacementRules::NothingCovered;
  EXPECT_TRUE(CanPlaceShapeOnGridAt(level, s0, {0, 0}, NothingCovered));
  EXPECT_FALSE(CanPlaceShapeOnGridAt(level, s0, {1, 0}, NothingCovered));  // hole
  EXPECT_FALSE(CanPlaceShapeOnGridAt(level, s0, {0, 1}, NothingCovered));  // block
  EXPECT_FALSE(CanPlaceShapeOnGridAt(level, s0, {2, 1}, NothingCovered));  // off the board
  EXPECT_TRUE(CanPlaceShapeOnGridAt(level, s1, {1, 1}, NothingCovered));
  // The predicate reports cells already taken by something else. Only the second cell, (2,1), is
  // taken here, so testing the anchor alone would wrongly accept the placement.
  EXPECT_FALSE(CanPlaceShapeOnGridAt(level, s1, {1, 1}, [](CellPos c) { return c == CellPos(2, 1); }));
}

TEST(BoardGeometry, EdgeNeighboursOfEachKind) {
  // Sorts by row and then column, so the expectations do not depend on the order in which the
  // neighbours are produced.
  auto sorted = [](const BoardGeometry& b, CellPos c) {
    const EdgeNeighbours n = GetEdgeNeighbours(b, c);
    std::vector<CellPos> v(n.begin(), n.end());
    std::sort(v.begin(), v.end(), [](CellPos a, CellPos d) { return a.y != d.y ? a.y < d.y : a.x < d.x; });
    return v;
  };
  using LT = LevelData::LevelType;
  using HO = LevelData::HexagonOrientation;
  const BoardGeometry tri{LT::Triangle, HO::Vertical, 5, 5};
  // An upright triangle, with x + y even, touches left, right and below; the upside-down one at
  // (1,2) touches above instead of below.
  EXPECT_EQ(sorted(tri, {2, 2}), (std::vector<CellPos>{{1, 2}, {3, 2}, {2, 3}}));
  EXPECT_EQ(sorted(tri, {1, 2}), (std::vector<CellPos>{{1, 1}, {0, 2}, {2, 2}}));
  const BoardGeometry vert{LT::Hexagon, HO::Vertical, 5, 5};
  // Even rows reach x - 1 and x in the rows above and below, while odd rows reach x and x + 1. The
  // horizontal layout applies the same stagger to columns.
  EXPECT_EQ(sorted(vert, {1, 2}), (std::vector<CellPos>{{0, 1}, {1, 1}, {0, 2}, {2, 2}, {0, 3}, {1, 3}}));
  EXPECT_EQ(sorted(vert, {1, 1}), (std::vector<CellPos>{{1, 0}, {2, 0}, {0, 1}, {2, 1}, {1, 2}, {2, 2}}));
  const BoardGeometry horz{LT::Hexagon, HO::Horizontal, 5, 5};
  EXPECT_EQ(sorted(horz, {2, 1}), (std::vector<CellPos>{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {2, 2}}));
  EXPECT_EQ(sorted(horz, {1, 1}), (std::vector<CellPos>{{1, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
}

// Two touching cells must still touch wherever the pair is moved by the placement rule,
// on every board kind: the covered-cell mapping and the neighbour table agree.
TEST(BoardGeometry, MovedNeighboursStayNeighbours) {
  using LT = LevelData::LevelType;
  using HO = LevelData::HexagonOrientation;
  const BoardGeometry boards[] = {{LT::Square, HO::Vertical, 6, 6},
                                  {LT::Triangle, HO::Vertical, 6, 6},
                                  {LT::Hexagon, HO::Vertical, 6, 6},
                                  {LT::Hexagon, HO::Horizontal, 6, 6}};
  for (const auto& board : boards) {
    // Staying within 1 to 4 on a 6 by 6 board keeps every neighbour, one step away at most,
    // between 0 and 5, so board edges play no part.
    for (int y = 1; y < 5; ++y) {
      for (int x = 1; x < 5; ++x) {
        const CellPos a(x, y);
        for (const CellPos b : GetEdgeNeighbours(board, a)) {
          const auto back = GetEdgeNeighbours(board, b);
          EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << "not symmetric";
          for (int gy = 1; gy < 5; ++gy) {
            for (int gx = 1; gx < 5; ++gx) {
              const CellPos g(gx, gy);
              // Triangles keep their orientation, so only same-orientation moves are real.
              if (!PlacementRules::PassesTriangleFilter(board, g, IsFlippedTriangleCell(a))) continue;
              // Finds where b lands when a is put on g. On vertical hexagons with a (1,1), b (2,2)
              // and g (1,2), plain translation would give (2,3), which does not touch (1,2).
              const CellPos mb = PlacementRules::MapShapeCell(board, a, g, b);
              const auto around = GetEdgeNeighbours(board, g);
              EXPECT_NE(std::find(around.begin(), around.end(), mb), around.end())
                  << static_cast<int>(board.type) << " " << a.ToString() << "->" << g.ToString();
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace Tessera::Blocks
