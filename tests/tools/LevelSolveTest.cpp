#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

class LevelSolve : public testing::Test {
 protected:
  std::string Write(const std::string& text) {
    const std::string path = m_dir.File("1.txt");
    EXPECT_TRUE(Engine::Files::WriteAtomic(path, text));
    return path;
  }
  TempDir m_dir;
};

TEST_F(LevelSolve, CountsSolutionsUpToTheLimit) {
  // A standing domino and two single cells on a 2 x 2 board: the domino stands left or
  // right (the single cells are alike, so swapping them is the same picture).
  const std::string file = Write("s,0,False,2,2,2,3,2,4");
  ToolRun run = RunTool({"level", "solve", file});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json out = json::parse(run.out);
  EXPECT_EQ(out["solutions"], 2);
  EXPECT_EQ(out["atLimit"], false);
  EXPECT_EQ(out["complete"], true);
  EXPECT_EQ(out["solution"].size(), 3u);  // one anchor per shape

  run = RunTool({"level", "solve", file, "--limit", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  out = json::parse(run.out);
  EXPECT_EQ(out["solutions"], 1);
  EXPECT_EQ(out["atLimit"], true);
}

TEST_F(LevelSolve, ALevelWithoutShapesHasNoSolution) {
  // Only a hole and a block: nothing to place, so nothing to win.
  const std::string file = Write("s,0,False,1,2,1,0");
  ToolRun run = RunTool({"level", "solve", file});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_NE(run.err.find(file + ": the level has no shapes"), std::string::npos) << run.err;
}

}  // namespace
