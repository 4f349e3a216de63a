// tessera-tool economy: what it prints is what the game computes, and bad arguments
// give exit 2 with the usage line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "play/LevelRegionConfig.h"
#include "rewards/lottery/LevelRewardPlan.h"
#include "support/RunTool.h"

namespace {

using Tessera::ToInt;

// Both tables are compared row by row with the game's own region rules, so the test holds no copy
// of the expected values.
TEST(EconomyCommandsTest, RegionsPrintTheGamesHintsAndCounts) {
  for (const char* table : {"level", "limit"}) {
    const ToolRun run = RunTool({"economy", "regions", "--table", table, "--levels", "95-1105"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json rows = nlohmann::json::parse(run.out);
    // Both ends of the range count: 1105 - 95 + 1.
    ASSERT_EQ(rows.size(), 1011u);
    const auto& region = Tessera::ILevelRegionConfig::For(std::string(table) == "limit");
    for (const auto& row : rows) {
      const int n = row["level"];
      // A new plan for each row keeps one level's hint from carrying over to the next.
      Tessera::PlanRewardType plan;
      region.SetRewardHint(plan, n);
      // ASSERT stops at the first wrong level instead of reporting hundreds of rows that fail for
      // the same reason.
      ASSERT_EQ(row["hint"], ToInt(plan.hintType)) << table << " " << n;
      ASSERT_EQ(row["cashCount"], region.GetCashCount(n)) << table << " " << n;
    }
  }
}

TEST(EconomyCommandsTest, PlanPrintsTheLevelsPlan) {
  // In both fields 0 is cash, 1 points, 2 coins and -1 no reward. Level 145 promises cash either
  // way, but pays it with 5 remaining and falls back to points with 4. Level 120 is below the
  // furthest level, 121, and so gives nothing, as does level 1019 when it is itself the furthest
  // and the limit is achieved.
  const struct {
    std::vector<std::string> flags;
    int hint, real;
  } cases[] = {
      {{"--level", "145", "--furthest", "121", "--remaining", "4"}, 0, 1},
      {{"--level", "145", "--furthest", "121", "--remaining", "5"}, 0, 0},
      {{"--level", "120", "--furthest", "121", "--remaining", "5"}, -1, -1},
      {{"--level", "145", "--furthest", "121", "--remaining", "5", "--no-cash-mode"}, 2, 2},
      {{"--level", "1019", "--furthest", "1019", "--remaining", "5", "--limit-achieved"}, -1, -1},
      {{"--level", "1020", "--furthest", "1019", "--remaining", "0", "--limit-achieved"}, 0, 1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"economy", "plan"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json plan = nlohmann::json::parse(run.out);
    EXPECT_EQ(plan["hint"], c.hint) << run.out;
    EXPECT_EQ(plan["real"], c.real) << run.out;
  }
}

TEST(EconomyCommandsTest, BadArgumentsGiveTheUsageLine) {
  // Levels start at 1, a range needs two ends in rising order, and a number must be the whole
  // argument, so "5x" is refused and not read as 5. The other cases leave out a required flag or
  // name an unknown table.
  const std::vector<std::vector<std::string>> bad = {
      {"economy", "regions", "--table", "level", "--levels", "0-5"},
      {"economy", "regions", "--table", "level", "--levels", "9-5"},
      {"economy", "regions", "--table", "level", "--levels", "5"},
      {"economy", "regions", "--table", "bonus", "--levels", "1-5"},
      {"economy", "regions", "--levels", "1-5"},
      {"economy", "plan", "--level", "0", "--furthest", "1", "--remaining", "1"},
      {"economy", "plan", "--level", "3", "--furthest", "1"},
      {"economy", "plan", "--level", "3", "--furthest", "1", "--remaining", "5x"},
      {"economy", "plan", "--level", "three", "--furthest", "1", "--remaining", "5"},
  };
  for (const auto& args : bad) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << args[1] << " " << args.back();
    // args[1] is the subcommand, so the usage line has to be the one for regions or for plan, not
    // a general one.
    EXPECT_NE(run.err.find("usage: tessera-tool economy " + args[1]), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
