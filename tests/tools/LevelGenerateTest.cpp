#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "support/TempDir.h"
#include "support/RunTool.h"

namespace {

const char* const RECIPE = R"({"stamp": "t1", "bundles": [{"folder": "b", "name": "Test", "packs": [
  {"id": "sq", "seed": 7, "count": 6, "kind": "square", "width": [2, 4], "height": [2, 4], "shapes": [2, 4],
   "shapeSize": [1, 5], "solutions": [1, 1]},
  {"id": "tr", "seed": 8, "count": 3, "kind": "triangle", "width": [5, 7], "height": 3, "blocks": 1,
   "shapes": [3, 4], "shapeSize": [2, 5], "solutions": [1, 3]},
  {"id": "hv", "seed": 9, "count": 3, "kind": "hexagon-vertical", "width": 4, "height": 4, "holes": 2,
   "shapes": 4, "shapeSize": [2, 5]},
  {"id": "hh", "seed": 10, "count": 3, "kind": "hexagon-horizontal", "width": 4, "height": 4, "shapes": 4,
   "shapeSize": [2, 5]}]}]})";

TEST(LevelGenerate, SameRecipeGivesSameValidFiles) {
  TempDir dir;
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("recipe.json"), RECIPE));
  for (const char* out : {"one", "two"}) {
    ToolRun run = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File(out)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  for (const char* pack : {"sq/1", "sq/6", "tr/3", "hv/2", "hh/3"}) {
    const std::string name = std::string("b/") + pack + ".txt";
    auto one = Engine::Files::ReadAll(dir.File("one/" + name));
    ASSERT_TRUE(one.has_value()) << name;
    EXPECT_EQ(one, Engine::Files::ReadAll(dir.File("two/" + name))) << name;
  }
  EXPECT_FALSE(Engine::Files::Exists(dir.File("one/b/sq/7.txt")));
  ToolRun validate = RunTool({"level", "validate", dir.File("one")});
  EXPECT_EQ(validate.exitCode, 0) << validate.err;
  EXPECT_NE(validate.out.find("15 levels in 4 packs, 0 faults"), std::string::npos) << validate.out;
  EXPECT_NE(validate.out.find("b/sq: 6 levels | square |"), std::string::npos) << validate.out;
  EXPECT_NE(validate.out.find("solutions 1:6 "), std::string::npos) << validate.out;

  // --check compares without writing and notices a changed file.
  ToolRun check =
      RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("one"), "--check"});
  EXPECT_EQ(check.exitCode, 0) << check.err;
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("one/b/tr/2.txt"), "x,0,False,1,1,2"));
  check = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("one"), "--check"});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.err.find("tr/2.txt: differs from the recipe"), std::string::npos) << check.err;
}

TEST(LevelGenerate, BadRecipeNamesThePlace) {
  TempDir dir;
  ASSERT_TRUE(Engine::Files::WriteAtomic(
      dir.File("recipe.json"),
      R"({"stamp": "t", "bundles": [{"folder": "b", "packs": [{"id": "x", "seed": 1, "count": 2, "kind": "round"}]}]})"));
  ToolRun run = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("o")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("bundles[0].packs[0]: \"kind\" must be"), std::string::npos) << run.err;
  EXPECT_FALSE(Engine::Files::Exists(dir.File("o")));
}

TEST(LevelGenerate, ImpossibleTargetsFailWithoutWriting) {
  TempDir dir;
  // Two dominoes on a 2 x 2 board have one picture; five or more cannot be had.
  ASSERT_TRUE(Engine::Files::WriteAtomic(
      dir.File("recipe.json"),
      R"({"stamp": "t", "bundles": [{"folder": "b", "packs": [{"id": "x", "seed": 1, "count": 1, "width": 2,
          "height": 2, "shapes": 2, "shapeSize": [2, 2], "solutions": [5, 9], "tries": 50}]}]})"));
  ToolRun run = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("o")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("pack x, level 1: no board fitted the targets in 50 tries"), std::string::npos)
      << run.err;
  EXPECT_FALSE(Engine::Files::Exists(dir.File("o")));
}

}  // namespace
