/*
 * Checks that a puzzle key names the puzzle and not the way its file was written. Solved boards
 * are turned back into level text and must give the key of the level they came from, while a
 * changed cell kind, shape or blocked cell must change it.
 */
#include <gtest/gtest.h>

#include "puzzle/LevelChecks.h"
#include "puzzle/PlacementRules.h"
#include "puzzle/Solver.h"

namespace Tessera::Blocks {
namespace {

// The level that shows a solution of `level` as its own file.
std::string LevelOfSolution(const LevelData& level, const std::vector<CellPos>& anchors) {
  const BoardGeometry board = BoardGeometry::Of(level);
  // Cells start as 1 (block) and blanks become 0. Shapes take 10 + index, clear of both reserved
  // codes, so a cell that no shape covers stays a block.
  std::vector<int> codes(static_cast<std::size_t>(board.xCells * board.yCells), 1);
  for (int y = 0; y < board.yCells; ++y) {
    for (int x = 0; x < board.xCells; ++x) {
      if (level.GridCellTypes()[y][x] == LevelData::CellType::Blank) codes[y * board.xCells + x] = 0;
    }
  }
  std::vector<CellPos> cells;
  for (const auto& shape : level.Shapes()) {
    EXPECT_TRUE(PlacementRules::GetShapeGridCells(board, shape.cellPositions, shape.Anchor(),
                                                  anchors[static_cast<std::size_t>(shape.index)], cells));
    for (const CellPos& c : cells) codes[c.y * board.xCells + c.x] = 10 + shape.index;
  }
  // Rows are written before columns, the order in which FromText reads them.
  std::string text = "x," + std::to_string(static_cast<int>(board.type)) + "," +
                     (board.IsHorzHexagons() ? "True" : "False") + "," + std::to_string(board.yCells) + "," +
                     std::to_string(board.xCells);
  for (int c : codes) text += "," + std::to_string(c);
  return text;
}

// In the one-row level 2,3,3,4 the domino can also lie at x 0, with the single cells after it.
// That picture reads 11,11,10,12, so the domino becomes shape 0 instead of 1, and the key must not
// depend on shape numbering.
TEST(LevelChecks, EverySolutionPictureIsTheSamePuzzle) {
  for (const char* text : {"t,2,True,4,5,2,2,3,4,5,6,3,3,7,4,6,8,8,9,7,6,10,9,11,11",
                           "t,2,False,4,2,2,3,2,3,4,2,4,5", "s,0,False,1,4,2,3,3,4"}) {
    LevelData level = LevelData::FromText(text, "t", 0);
    SolverOptions options;
    options.solutionLimit = 1000;
    options.keepAllSolutions = true;
    const SolveResult r = Solve(level, options);
    // With a single solution the loop would compare no second arrangement.
    ASSERT_GT(r.solutionCount, 1) << text;
    const std::string key = LevelChecks::PuzzleKey(level);
    for (const auto& anchors : r.solutions) {
      LevelData other = LevelData::FromText(LevelOfSolution(level, anchors), "t", 1);
      EXPECT_EQ(LevelChecks::PuzzleKey(other), key) << other.LevelFileText();
      EXPECT_TRUE(LevelChecks::FindFaults(other).empty());
    }
  }
}

TEST(LevelChecks, OtherBoardsOrShapesAreOtherPuzzles) {
  auto key = [](const char* text) { return LevelChecks::PuzzleKey(LevelData::FromText(text, "t", 0)); };
  const std::string base = key("a,0,False,2,2,2,2,3,3");
  // Only the timestamp and the shape codes differ here, and neither is part of the puzzle.
  EXPECT_EQ(key("b,0,False,2,2,5,5,9,9"), base);
  EXPECT_NE(key("a,0,False,2,2,2,3,2,3"), base);  // upright dominoes
  EXPECT_NE(key("a,1,False,2,2,2,2,3,3"), base);  // triangles
  EXPECT_NE(key("a,0,False,2,2,2,2,1,1"), base);  // a block pair
  // The hexagon flag only matters on hexagon boards.
  EXPECT_EQ(key("a,0,True,2,2,2,2,3,3"), base);
  EXPECT_NE(key("a,2,True,2,2,2,2,3,3"), key("a,2,False,2,2,2,2,3,3"));
}

}  // namespace
}  // namespace Tessera::Blocks
