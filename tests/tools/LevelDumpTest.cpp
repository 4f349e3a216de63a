/*
 * Writes one-line level files, has the tool dump them as JSON, and checks how the text is read:
 * first the timestamp, type, orientation flag, rows and columns, then the cells row by row. Broken
 * or absent files must leave standard output empty and exit with 1.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "support/TempDir.h"
#include "support/RunTool.h"

namespace {

using nlohmann::json;

class LevelDump : public testing::Test {
 protected:
  // Uses EXPECT because ASSERT can only be used in a function that returns void.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = m_dir.File(name);
    EXPECT_TRUE(Engine::Files::WriteAtomic(path, text));
    return path;
  }
  TempDir m_dir;
};

TEST_F(LevelDump, SquareExamplePrintsBoardAndShapes) {
  // Cells 0 and 1 are a hole and a block; higher numbers only group cells into shapes, and show up
  // as type 2 in the grid. The 5s become shape 0 and the 6s shape 1.
  ToolRun run = RunTool({"level", "dump", Write("1.txt", "L7,0,False,2,3,5,5,0,1,6,6")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json expected = json::parse(R"({
    "timestamp": "L7", "levelType": 0, "hexagonOrientation": 0, "yCells": 2, "xCells": 3,
    "gridCellTypes": [[2, 2, 0], [1, 2, 2]],
    "shapes": [
      {"index": 0, "bounds": [0, 0, 2, 1], "cellPositions": [[0, 0], [1, 0]], "anchorFlipped": false},
      {"index": 1, "bounds": [1, 1, 2, 1], "cellPositions": [[1, 1], [2, 1]], "anchorFlipped": false}]})");
  // Comparing parsed objects ignores the order of their members, so the raw text is checked as
  // well.
  EXPECT_EQ(json::parse(run.out), expected);
  // The members come in the documented order.
  EXPECT_EQ(run.out.rfind("{\"timestamp\":\"L7\",\"levelType\":0,\"hexagonOrientation\":0,", 0), 0u)
      << run.out;
}

TEST_F(LevelDump, HexagonExampleAndFlippedAnchor) {
  ToolRun run = RunTool({"level", "dump", Write("2.txt", "7,2,TRUE,1,2,4,4")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json out = json::parse(run.out);
  EXPECT_EQ(out["levelType"], 2);
  EXPECT_EQ(out["hexagonOrientation"], 1);
  EXPECT_EQ(out["shapes"][0]["bounds"], json::parse("[0, 0, 2, 1]"));

  // Shapes are numbered by first appearance, not by value: the 9 is shape 0 and the 3s are shape
  // 1.
  run = RunTool({"level", "dump", Write("3.txt", " t ,1,false,1,3,9,3,3")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  out = json::parse(run.out);
  EXPECT_EQ(out["timestamp"], " t ");
  EXPECT_EQ(out["shapes"][0]["anchorFlipped"], false);
  EXPECT_EQ(out["shapes"][1]["anchorFlipped"], true);
  EXPECT_EQ(out["shapes"][1]["cellPositions"], json::parse("[[1, 0], [2, 0]]"));
}

TEST_F(LevelDump, FormatErrorGoesToStderrWithExitOne) {
  ToolRun run = RunTool({"level", "dump", m_dir.File("p4/12.txt")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty());
  ASSERT_TRUE(Engine::Files::CreateDirectories(m_dir.File("p4")));
  run = RunTool({"level", "dump", Write("p4/12.txt", "v1,0,False,1,2,2,x")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty());
  // Tokens count from 0, so the x after six others is token 6, the second cell of row 0. File 12
  // of folder p4 is named p4_11, one less than its file number.
  EXPECT_NE(run.err.find("level p4_11: token 6 (cell [1,0]) \"x\" is not an integer"), std::string::npos)
      << run.err;
}

}  // namespace
