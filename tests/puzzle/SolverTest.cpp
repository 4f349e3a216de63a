#include <gtest/gtest.h>

#include "puzzle/CellPosPrint.h"
#include "puzzle/Solver.h"

namespace Tessera::Blocks {
namespace {

std::vector<CellPos> FileAnchors(const LevelData& level) {
  std::vector<CellPos> anchors;
  for (const auto& s : level.Shapes()) anchors.push_back(s.Anchor());
  return anchors;
}

SolveResult SolveText(const std::string& text, int limit = 1000) {
  LevelData level = LevelData::FromText(text, "t", 0);
  SolverOptions options;
  options.solutionLimit = limit;
  options.keepAllSolutions = true;
  return Solve(level, options);
}

struct CountCase {
  const char* name;
  const char* level;
  int solutions;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name;
}

class SolverCounts : public testing::TestWithParam<CountCase> {};

TEST_P(SolverCounts, CountsDistinctPictures) {
  const SolveResult r = SolveText(GetParam().level);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.solutionCount, GetParam().solutions);
  ASSERT_TRUE(r.solution.has_value());
  EXPECT_EQ(r.solutions.size(), static_cast<std::size_t>(r.solutionCount));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolverCounts,
    testing::Values(
        // Two equal dominoes swapped are the same picture.
        CountCase{"SquareEqualDominoes", "s,0,False,2,2,2,2,3,3", 1},
        // A domino in one of three places, single cells around it.
        CountCase{"SquareRowOfThree", "s,0,False,1,4,2,3,3,4", 3},
        // Dominoes may use neither the hole at (2,0) nor the block at (0,1).
        CountCase{"SquareHoleAndBlock", "s,0,False,2,3,2,2,0,1,3,3", 1},
        CountCase{"SquareThreeByThree", "s,0,False,3,3,2,2,3,4,4,3,4,5,5", 1},
        // A plain translation would also accept a bent pair here; the parity step does not.
        CountCase{"VertHexagonRigid", "t,2,False,3,2,2,3,2,3,4,4", 1},
        // Shapes 0 and 2 are one form whose cells list in another order once moved.
        CountCase{"HorzHexagonSameFormOtherOrder", "t,2,True,3,3,2,2,3,2,4,3,5,4,4", 1},
        // Equal forms that cover the same cells from different anchors still count once.
        CountCase{"HorzHexagonManyEqualForms", "t,2,True,4,5,2,2,3,4,5,6,3,3,7,4,6,8,8,9,7,6,10,9,11,11",
                  116},
        CountCase{"HorzHexagonTwo", "t,2,True,4,3,2,2,3,4,4,2,4,5,6,5,7,5", 2},
        // Without the triangle filter this board would have 8 pictures.
        CountCase{"TriangleFlippedAnchor", "t,1,False,2,4,2,3,3,4,2,5,5,5", 1},
        CountCase{"TriangleUpright", "t,1,False,4,2,2,3,2,4,5,4,5,6", 1}),
    [](const testing::TestParamInfo<CountCase>& p) { return std::string(p.param.name); });

TEST(Solver, UniqueSolutionIsTheFileItself) {
  LevelData level = LevelData::FromText("s,0,False,3,3,2,2,3,4,4,3,4,5,5", "t", 0);
  const SolveResult r = Solve(level);
  EXPECT_TRUE(r.IsUnique());
  EXPECT_EQ(*r.solution, FileAnchors(level));
  EXPECT_GT(r.searchNodes, 0);
  EXPECT_EQ(r.placementsPerShape.size(), level.Shapes().size());
}

TEST(Solver, HexagonSecondSolutionNeedsAnOddRowShift) {
  // Vertical hexagons: the diagonal line (0,0) (0,1) (1,2) also fits one row lower.
  LevelData level = LevelData::FromText("t,2,False,4,2,2,3,2,3,4,2,4,5", "t", 0);
  SolverOptions options;
  options.solutionLimit = 10;
  options.keepAllSolutions = true;
  const SolveResult r = Solve(level, options);
  ASSERT_EQ(r.solutionCount, 2);
  const auto file = FileAnchors(level);
  const auto& other = r.solutions[0] == file ? r.solutions[1] : r.solutions[0];
  ASSERT_NE(other, file);
  bool oddShift = false;
  for (std::size_t i = 0; i < file.size(); ++i) oddShift |= (other[i].y - file[i].y) % 2 != 0;
  EXPECT_TRUE(oddShift);
}

TEST(Solver, TriangleShapeWithFlippedAnchorOnlyLandsOnFlippedCells) {
  LevelData level = LevelData::FromText("t,1,False,2,4,2,3,3,4,2,5,5,5", "t", 0);
  const auto& shape = level.Shapes()[1];
  ASSERT_TRUE(shape.IsAnchorFlipped());
  const auto places = ListPlacements(level, shape);
  ASSERT_FALSE(places.empty());
  for (const CellPos& p : places) EXPECT_EQ((p.x + p.y) % 2, 1) << p.ToString();
  EXPECT_TRUE(Solve(level).IsUnique());
}

TEST(Solver, PlacementsAvoidHolesAndBlocks) {
  LevelData level = LevelData::FromText("s,0,False,2,3,2,2,0,1,3,3", "t", 0);
  EXPECT_EQ(ListPlacements(level, level.Shapes()[0]), (std::vector<CellPos>{{0, 0}, {1, 1}}));
  const SolveResult r = SolveText("s,0,False,1,4,2,3,3,4");
  EXPECT_EQ(r.placementsPerShape, (std::vector<int>{4, 3, 4}));
}

TEST(Solver, StopsAtTheSolutionLimitAndTheNodeLimit) {
  LevelData level = LevelData::FromText("s,0,False,1,4,2,3,3,4", "t", 0);
  SolverOptions options;
  options.solutionLimit = 2;
  SolveResult r = Solve(level, options);
  EXPECT_EQ(r.solutionCount, 2);
  EXPECT_TRUE(r.ReachedLimit(options));
  EXPECT_FALSE(r.IsUnique());
  options.solutionLimit = 10;
  options.nodeLimit = 1;
  r = Solve(level, options);
  EXPECT_FALSE(r.complete);
}

}  // namespace
}  // namespace Tessera::Blocks
