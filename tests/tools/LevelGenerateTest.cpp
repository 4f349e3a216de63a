/*
 * Runs the built tool's level generate command on small recipes and checks the level files, exit
 * codes and messages that come out. Tests write a recipe into their own TempDir, start the tool as
 * a separate process through RunTool and read the results back with Engine::Files, so tests share
 * no state beyond the constant RECIPE. The expected exit codes are 0 for success, 1 for a recipe
 * that is malformed or cannot be met and for a --check difference, and 2 for a pack name the
 * recipe lacks. Level files land at OUT/FOLDER/PACK/NUMBER.txt, numbered from 1.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

// The tests below depend on these figures: 6 + 3 + 3 + 3 gives 15 levels in 4 packs, and the order
// sq, tr, hv, hh decides which packs count as earlier for --pack. Sizes may be one number or a
// [low, high] pair, and both forms occur here.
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
  // A sample from each board kind, with the first and the last level of sq. The has_value check
  // comes first because two missing files would compare equal.
  for (const char* pack : {"sq/1", "sq/6", "tr/3", "hv/2", "hh/3"}) {
    const std::string name = std::string("b/") + pack + ".txt";
    auto one = Engine::Files::ReadAll(dir.File("one/" + name));
    ASSERT_TRUE(one.has_value()) << name;
    EXPECT_EQ(one, Engine::Files::ReadAll(dir.File("two/" + name))) << name;
  }
  // sq has a count of 6, so a seventh file would be one too many.
  EXPECT_FALSE(Engine::Files::Exists(dir.File("one/b/sq/7.txt")));
  ToolRun validate = RunTool({"level", "validate", dir.File("one")});
  EXPECT_EQ(validate.exitCode, 0) << validate.err;
  EXPECT_NE(validate.out.find("15 levels in 4 packs, 0 faults"), std::string::npos) << validate.out;
  EXPECT_NE(validate.out.find("b/sq: 6 levels | square |"), std::string::npos) << validate.out;
  // sq demands exactly one solution per level, so all six of its levels fall under 1. The closing
  // blank keeps a longer count such as 1:60 from matching.
  EXPECT_NE(validate.out.find("solutions 1:6 "), std::string::npos) << validate.out;

  // --check compares without writing and notices a changed file.
  ToolRun check =
      RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("one"), "--check"});
  EXPECT_EQ(check.exitCode, 0) << check.err;
  // The unchanged folder has just passed --check, so the exit code 1 that follows can come only
  // from this replaced level.
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("one/b/tr/2.txt"), "x,0,False,1,1,2"));
  check = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("one"), "--check"});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.err.find("tr/2.txt: differs from the recipe"), std::string::npos) << check.err;
}

// --pack makes only the packs named. The packs before them are read from the output
// folder (or made in memory when missing there) so no level repeats an earlier one and
// the result equals that of the whole recipe.
TEST(LevelGenerate, PackFlagMakesOnlyThatPack) {
  TempDir dir;
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("recipe.json"), RECIPE));
  ToolRun whole = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("whole")});
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  // A file missing on one side reads as "missing NAME", so the comparison at the end fails with
  // that name in its message.
  const auto level = [&](const std::string& out, const std::string& name) {
    return Engine::Files::ReadAll(dir.File(out + "/b/" + name)).value_or("missing " + name);
  };

  // The earlier packs are on disk: only hv is made.
  ASSERT_TRUE(Engine::Files::Remove(dir.File("whole/b/hv/2.txt")));
  // hv/2.txt was deleted above, so this run has to bring it back while sq and tr are read from
  // disk.
  ToolRun one =
      RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("whole"), "--pack", "hv"});
  ASSERT_EQ(one.exitCode, 0) << one.err;
  EXPECT_NE(one.out.find("b/hv: 3 levels"), std::string::npos) << one.out;
  EXPECT_EQ(one.out.find("b/sq"), std::string::npos) << one.out;
  EXPECT_EQ(one.out.find("b/hh"), std::string::npos) << one.out;
  // The leading line break ties the total to the start of a line, so that 13 levels would not pass
  // for 3.
  EXPECT_NE(one.out.find("\n3 levels in 1 packs written"), std::string::npos) << one.out;
  // This check covers the whole recipe: it proves that hv/2.txt came back with the same content
  // and that the other packs were left intact.
  ToolRun check =
      RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("whole"), "--check"});
  EXPECT_EQ(check.exitCode, 0) << check.err;

  // Into an empty folder: the earlier packs are made in memory, only tr and hv written.
  ToolRun two = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("two"), "--pack",
                         "hv", "--pack", "tr"});
  ASSERT_EQ(two.exitCode, 0) << two.err;
  // Two packs of 3 levels each. The flags name hv before tr, the reverse of the recipe's order,
  // and the levels must still equal those of the whole run.
  EXPECT_NE(two.out.find("\n6 levels in 2 packs written"), std::string::npos) << two.out;
  EXPECT_FALSE(Engine::Files::Exists(dir.File("two/b/sq")));
  EXPECT_FALSE(Engine::Files::Exists(dir.File("two/b/hh")));
  for (const char* name : {"tr/1.txt", "tr/3.txt", "hv/1.txt", "hv/2.txt", "hv/3.txt"}) {
    EXPECT_EQ(level("two", name), level("whole", name)) << name;
  }

  // A pack name the recipe lacks is a usage error, exit code 2 rather than 1, and is found before
  // the output folder is created.
  ToolRun unknown =
      RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("three"), "--pack", "zz"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("has no pack \"zz\""), std::string::npos) << unknown.err;
  EXPECT_FALSE(Engine::Files::Exists(dir.File("three")));
}

TEST(LevelGenerate, BadRecipeNamesThePlace) {
  TempDir dir;
  // Each pair holds the fields put into the pack and a part of the message expected for them. The
  // number 4294967298 is 2^32 + 2 and would pass as 2 if it were cut to 32 bits. 200000 is a
  // proper whole number, so it gets the range message instead of the one about the type.
  const std::pair<const char*, const char*> cases[] = {
      {R"("count": 2, "kind": "round")", "bundles[0].packs[0]: \"kind\" must be"},
      {R"("count": 1e20)", "bundles[0].packs[0].count: expected a whole number"},
      {R"("count": 2.5)", "bundles[0].packs[0].count: expected a whole number"},
      {R"("count": 200000)", "bundles[0].packs[0]: \"count\" must be 1 to 100000"},
      {R"("count": 2, "width": [2, 4294967298])", "bundles[0].packs[0].width: expected a whole number"},
      {R"("count": 2, "name": 5)", "bundles[0].packs[0].name: expected a string"},
      {R"("count": 2, "tries": 0)", "bundles[0].packs[0]: \"tries\" must be at least 1"},
  };
  // The fields go in right after the seed, and the closing brackets end the pack, the pack list,
  // the bundle, the bundle list and the recipe in that order. With one bundle and one pack, each
  // place in a message starts with bundles[0].packs[0], counted from zero.
  for (const auto& [fields, expected] : cases) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(
        dir.File("recipe.json"),
        std::string(R"({"stamp": "t", "bundles": [{"folder": "b", "packs": [{"id": "x", "seed": 1, )") +
            fields + "}]}]}"));
    ToolRun run = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("o")});
    EXPECT_EQ(run.exitCode, 1) << fields;
    EXPECT_NE(run.err.find(expected), std::string::npos) << fields << ": " << run.err;
    EXPECT_FALSE(Engine::Files::Exists(dir.File("o"))) << fields;
  }
}

TEST(LevelGenerate, ImpossibleTargetsFailWithoutWriting) {
  TempDir dir;
  // Two dominoes on a 2 x 2 board have one picture; five or more cannot be had.
  ASSERT_TRUE(Engine::Files::WriteAtomic(
      dir.File("recipe.json"),
      R"({"stamp": "t", "bundles": [{"folder": "b", "packs": [{"id": "x", "seed": 1, "count": 1, "width": 2,
          "height": 2, "shapes": 2, "shapeSize": [2, 2], "solutions": [5, 9], "tries": 50}]}]})"));
  // The message repeats the recipe's own tries value, 50, which shows that the search stopped at
  // that limit.
  ToolRun run = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("o")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("pack x, level 1: no board fitted the targets in 50 tries"), std::string::npos)
      << run.err;
  EXPECT_FALSE(Engine::Files::Exists(dir.File("o")));
}

TEST(LevelGenerate, TheFirstLevelMustNotBeAWall) {
  TempDir dir;
  // Ten shapes on a 6 x 6 board are easily had, but no player's first level may be that hard.
  ASSERT_TRUE(Engine::Files::WriteAtomic(
      dir.File("recipe.json"),
      R"({"stamp": "t", "bundles": [{"folder": "b", "packs": [{"id": "x", "seed": 1, "count": 1, "width": 6,
          "height": 6, "shapes": 10, "shapeSize": [3, 4], "solutions": [1, 10], "tries": 200}]}]})"));
  // The sizes alone cannot be the reason for failure: ten shapes of 3 to 4 cells cover 30 to 40
  // cells, and the board has 36. The range of 1 to 10 solutions is wide as well.
  ToolRun run = RunTool({"level", "generate", dir.File("recipe.json"), "--out", dir.File("o")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("pack x, level 1: no board fitted the targets in 200 tries"), std::string::npos)
      << run.err;
}

}  // namespace
