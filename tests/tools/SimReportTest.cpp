// The simulator's summary: cash per hundred new levels, with each replay counted in the
// hundred the player was on, and cash by level region, as the region table in force
// when each level was planned places it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/economy/SimReport.h"

namespace Tools::Economy {
namespace {

using nlohmann::json;

LevelRecord Played(int level, std::int64_t cents, bool replay = false, bool limitTable = false) {
  static int play = 0;
  LevelRecord r;
  r.play = ++play;
  r.level = level;
  r.replay = replay;
  r.cashCents = cents;
  r.limitTable = limitTable;
  r.region = Tessera::ILevelRegionConfig::For(limitTable).GetRegion(level);
  return r;
}

json Summary(const SimReport& report) { return json::parse(report.SummaryJson(SimOptions{}, 1.0)); }

TEST(SimReportTest, CashPerHundredNewLevelsCountsReplaysInTheHundredBeingPlayed) {
  SimReport report;
  for (int n = 1; n <= 100; ++n) report.AddLevel(Played(n, 10), {});
  // Level 101 is next: these replays belong to 101-200, whatever level they replay.
  report.AddLevel(Played(7, 40, true), {});
  report.AddLevel(Played(99, 1, true), {});
  report.AddLevel(Played(101, 5), {});
  report.AddLevel(Played(150, 2, true), {});
  report.AddLevel(Played(102, 3), {});
  const json expected = json::parse(R"([
      {"levels": "1-100", "cash": "10.00", "replays": 0},
      {"levels": "101-102", "cash": "0.51", "replays": 3}])");
  EXPECT_EQ(Summary(report)["cash_per_100_levels"], expected);
}

TEST(SimReportTest, CashByRegionFollowsTheTablePlannedWith) {
  SimReport report;
  // The challenge is won at level 20: from level 21 on the limited-time table plans.
  for (int n = 1; n <= 120; ++n) report.AddLevel(Played(n, n <= 20 ? 50 : 2, false, n > 20), {});
  report.AddLevel(Played(3, 99, true, true), {});
  const json expected = json::parse(R"([
      {"table": "level", "levels": "1-100", "new_levels": 20, "cash": "10.00"},
      {"table": "limit", "levels": "1-100", "new_levels": 80, "cash": "1.60"},
      {"table": "limit", "levels": "101-500", "new_levels": 20, "cash": "0.40"}])");
  EXPECT_EQ(Summary(report)["cash_by_region"], expected);
  const std::string line = SimReport::LevelLine(Played(1200, 0));
  EXPECT_NE(line.find(R"("region":"1101+","region_table":"level")"), std::string::npos) << line;
}

}  // namespace
}  // namespace Tools::Economy
