/*
 * Checks the numbers the tool prints for a board's layout against values worked out by hand for
 * one level of 5 columns and 8 rows, then the exit codes: 2 for a missing or malformed area, 1 for
 * a level file that is not there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "support/TempDir.h"
#include "support/RunTool.h"

namespace {

using nlohmann::json;

TEST(BoardLayoutCommand, PrintsTheLayoutTheBoardUses) {
  TempDir dir;
  const std::string file = dir.File("5x8.txt");
  // 8 rows of 5: a block at (1,0), a hole at (4,7), one shape elsewhere.
  std::string text = "s,0,False,8,5";
  // Cells run row by row, so index i is y * 5 + x: 39 is 7 * 5 + 4.
  for (int i = 0; i < 40; ++i) text += i == 1 ? ",1" : i == 39 ? ",0" : ",2";
  ASSERT_TRUE(Engine::Files::WriteAtomic(file, text));
  ToolRun run = RunTool({"board", "layout", file, "--area", "600,1000", "--max-cell", "100"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["gridArea"], json::parse("[600, 600]"));
  EXPECT_EQ(out["trayHeight"], 370);
  // The 8 rows are the tighter fit: 600 / 8 = 75, against 600 / 5 = 120 and the limit of 100.
  EXPECT_EQ(out["tileSize"], json::parse("[75, 75]"));
  EXPECT_EQ(out["tray"], json::parse(R"({"columns": 4, "rows": 1})"));
  // The hole is left out, which makes 39 of 40.
  ASSERT_EQ(out["cells"].size(), 39u);
  // Positions are measured from the grid's centre with y upwards: x is (0 - 2) * 75 and y is (3.5
  // - 0) * 75.
  EXPECT_EQ(out["cells"][0], json::parse(R"({"x": 0, "y": 0, "type": 2, "pos": [-150, 262.5]})"));
  EXPECT_EQ(out["cells"][1]["type"], 1);
  EXPECT_EQ(out["cells"][38], json::parse(R"({"x": 3, "y": 7, "type": 2, "pos": [75, -262.5]})"));

  ToolRun tray =
      RunTool({"board", "layout", file, "--area", "600,1000", "--shapes-in-row", "1", "--space", "0"});
  ASSERT_EQ(tray.exitCode, 0) << tray.err;
  // Without spacing the tray takes all that the grid leaves: 1000 - 600.
  EXPECT_EQ(json::parse(tray.out)["trayHeight"], 400);

  EXPECT_EQ(RunTool({"board", "layout", file}).exitCode, 2);
  EXPECT_EQ(RunTool({"board", "layout", file, "--area", "600x1000"}).exitCode, 2);
  EXPECT_EQ(RunTool({"board", "layout", dir.File("missing.txt"), "--area", "600,1000"}).exitCode, 1);
}

}  // namespace
