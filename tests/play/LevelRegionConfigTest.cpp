/*
 * Checks the two reward tables, LevelRegionConfig and LimitRegionConfig, through their shared
 * ILevelRegionConfig interface. Fixed rows pin the hint, cash count and region on either side of
 * each range edge. Sweeps over thousands of levels then check that the answers agree with one
 * another. The tables are built directly or picked by ILevelRegionConfig::For, and no game state
 * is needed.
 */
#include <gtest/gtest.h>

#include "play/LevelRegionConfig.h"

namespace Tessera {
namespace {

// Each call fills a fresh plan, so a hint from an earlier level cannot leak into the result.
TaskRewardType Hint(const ILevelRegionConfig& table, int k) {
  PlanRewardType plan;
  table.SetRewardHint(plan, k);
  return plan.hintType;
}

constexpr auto Cash = TaskRewardType::Cash;
constexpr auto Point = TaskRewardType::Point;
constexpr auto None = TaskRewardType::UnKnown;

TEST(LevelRegionConfigTest, HintsAndCountsAtTheRangeEdges) {
  const LevelRegionConfig level;
  const LimitRegionConfig limit;
  // cashCount is the running total up to and including level k, so it stays level between cash
  // hints. In the level table it is 50 at level 100 and 130 at 500: 80 more over 400 levels, one
  // in five.
  const struct {
    const ILevelRegionConfig* table;
    int k;
    TaskRewardType hint;
    int cashCount;
  } cases[] = {
      {&level, 1, Cash, 1},     {&level, 2, Point, 1},    {&level, 99, Cash, 50},   {&level, 100, Point, 50},
      {&level, 101, Point, 50}, {&level, 102, None, 50},  {&level, 105, Cash, 51},  {&level, 500, Cash, 130},
      {&level, 1100, Cash, 250}, {&level, 1101, Point, 250}, {&level, 1107, None, 250}, {&level, 1110, Cash, 251},
      {&limit, 100, Point, 50}, {&limit, 500, Cash, 130}, {&limit, 501, Point, 130}, {&limit, 510, Cash, 131},
      {&limit, 1000, Cash, 180}, {&limit, 1019, None, 180}, {&limit, 1020, Cash, 181}, {&limit, 1100, Cash, 185},
      {&limit, 1110, Point, 185},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hint(*c.table, c.k), c.hint) << "level " << c.k;
    EXPECT_EQ(c.table->GetCashCount(c.k), c.cashCount) << "level " << c.k;
  }
}

// Adds up the hints one by one and compares the total with GetCashCount at every level, so the two
// methods cannot drift apart. ASSERT stops at the first mismatch, since one miscount would repeat
// on later levels.
TEST(LevelRegionConfigTest, CashCountCountsExactlyTheCashHintsOfItsTable) {
  for (bool limitAchieved : {false, true}) {
    const ILevelRegionConfig& table = ILevelRegionConfig::For(limitAchieved);
    int counted = 0;
    for (int n = 1; n <= 5000; ++n) {
      counted += Hint(table, n) == Cash ? 1 : 0;
      ASSERT_EQ(table.GetCashCount(n), counted) << "level " << n << (limitAchieved ? " (limit table)" : "");
    }
  }
}

TEST(LevelRegionConfigTest, RegionsFollowTheRulesOfTheirTable) {
  const LevelRegionConfig level;
  const LimitRegionConfig limit;
  // A last of 0 marks a region without an end. Level 0 still falls in {1, 100}, although it earns
  // no hint.
  const struct {
    const ILevelRegionConfig* table;
    int k;
    LevelRegion region;
  } cases[] = {
      {&level, 1, {1, 100}},     {&level, 100, {1, 100}},   {&level, 101, {101, 1100}}, {&level, 1100, {101, 1100}},
      {&level, 1101, {1101, 0}}, {&level, 90000, {1101, 0}}, {&limit, 100, {1, 100}},   {&limit, 101, {101, 500}},
      {&limit, 500, {101, 500}}, {&limit, 501, {501, 1000}}, {&limit, 1000, {501, 1000}}, {&limit, 1001, {1001, 0}},
      {&level, 0, {1, 100}},
  };
  for (const auto& c : cases) {
    const LevelRegion got = c.table->GetRegion(c.k);
    EXPECT_EQ(got, c.region) << "level " << c.k << ": " << got.first << "-" << got.last;
  }
  // The regions tile the level numbers: each holds its levels, and the next starts right after.
  for (bool limitAchieved : {false, true}) {
    const ILevelRegionConfig& table = ILevelRegionConfig::For(limitAchieved);
    for (int n = 1; n <= 3000; ++n) {
      const LevelRegion r = table.GetRegion(n), next = table.GetRegion(n + 1);
      ASSERT_TRUE(r.first <= n && (r.last == 0 || n <= r.last)) << "level " << n;
      // At level 100, r is {1, 100}, so the next region must start at 101; at level 99 both
      // lookups must give the same region. An open region's last of 0 never equals n, so it must
      // simply continue.
      ASSERT_TRUE(n == r.last ? next.first == n + 1 : next == r) << "level " << n;
    }
  }
}

TEST(LevelRegionConfigTest, LevelsBelowOneHaveNoReward) {
  EXPECT_EQ(Hint(LevelRegionConfig(), 0), None);
  EXPECT_EQ(LimitRegionConfig().GetCashCount(-5), 0);
}

}  // namespace
}  // namespace Tessera
