// Draws left per row from the day and total counters, the lists built from them, and
// the level plans that read them.
#include <gtest/gtest.h>

#include "rewards/EconomyFixture.h"
#include "rewards/lottery/LevelRewardPlan.h"
#include "rewards/lottery/LotteryPlan.h"

namespace Tessera {
namespace {

class LotteryModelTest : public EconomyFixture {
 protected:
  // Writes the stored counters under the model's own keys, replacing earlier values, so a test can
  // start from any number of draws.
  void Played(int group, int today, int total) {
    Prefs().SetInt(LotteryModel::TimesInTodayKey(group), today);
    Prefs().SetInt(LotteryModel::TimesLastKey(group), total);
  }
  void GameRows(std::vector<LotteryCfg> rows) { LotteryCfgTable::Instance().gameLotteryList = std::move(rows); }
};

TEST_F(LotteryModelTest, RemainingDrawsFollowTheTighterLimit) {
  const struct {
    int limitInDay, limitTimes, today, total, remaining;
  } cases[] = {
      {3, -1, 1, 0, 2}, {3, -1, 3, 0, 0}, {-1, 5, 9, 4, 1}, {-1, 5, 0, 5, 0},
      {4, 10, 1, 8, 2}, {-1, -1, 100, 100, 2147483647}, {0, -1, 0, 0, 0},
  };
  // The smaller remainder wins: limits 4 a day and 10 in total with 1 and 8 used leave min(3, 2) =
  // 2. A limit of -1 is left out, and with both at -1 the result is the largest int. A limit of 0
  // is a real limit and leaves nothing.
  for (const auto& c : cases) {
    Played(7, c.today, c.total);
    const LotteryCfg row = Row(7, TaskRewardType::Cash, c.limitInDay, c.limitTimes);
    EXPECT_EQ(Counters().GetRemainingCount(row), c.remaining)
        << "day limit " << c.limitInDay << ", total limit " << c.limitTimes;
    EXPECT_EQ(Counters().HasLottery({row}).has_value(), c.remaining > 0);
  }
}

TEST_F(LotteryModelTest, ListsSkipUsedUpRowsAndSumWithoutOverflow) {
  // Uses all 3 of group 1's draws for today, so the searches below must pass over the first row.
  Played(1, 3, 3);
  const std::vector<LotteryCfg> rows = {Row(1, TaskRewardType::Cash, 3, -1), Row(2, TaskRewardType::Cash, -1, -1),
                                        Row(3, TaskRewardType::Cash, -1, -1), Row(4, TaskRewardType::Point, 2, 2)};
  EXPECT_EQ(Counters().HasLottery(rows)->group, 2);
  // Two unlimited rows add up to 4294967294, which doesn't fit in 32 bits, so the sum has to be
  // 64-bit.
  EXPECT_EQ(Counters().RemainingLottery({rows[1], rows[2]}), 2LL * 2147483647);

  // Expanding: each row as often as it can still be drawn, until the count is reached.
  Played(4, 0, 0);
  // Group 1 has 0 draws left, group 4 has 2 and group 5 has 1. That makes three entries at most,
  // so asking for 9 still gives three.
  const std::vector<LotteryCfg> small = {rows[0], rows[3], Row(5, TaskRewardType::Point, 1, -1)};
  auto groups = [](const std::vector<LotteryCfg>& list) {
    std::vector<int> g;
    for (const auto& r : list) g.push_back(r.group);
    return g;
  };
  EXPECT_EQ(groups(Counters().GetLotteryList(small, 3)), (std::vector<int>{4, 4, 5}));
  EXPECT_EQ(groups(Counters().GetLotteryList(small, 1)), (std::vector<int>{4}));
  EXPECT_TRUE(Counters().GetLotteryList(small, 0).empty());
  EXPECT_EQ(groups(Counters().GetLotteryList(small, 9)), (std::vector<int>{4, 4, 5}));

  GameRows(rows);
  // This overload reads the game table and lists a row once, although group 4 still has two draws.
  EXPECT_EQ(groups(Counters().GetLotteryList(TaskRewardType::Point)), (std::vector<int>{4}));
  EXPECT_EQ(Counters().RemainingLevelLottery(TaskRewardType::Point), 2);
}

TEST_F(LotteryModelTest, CountersAddSaturateAndClearPerGroup) {
  Counters().AddTimesInTodayTimes(5);
  Counters().AddTimesLast(5);
  // The counter already stands at 1, so a plain addition would overflow. It stops at the largest
  // int instead.
  Counters().AddTimesLast(5, 2147483647);  // a refused row with a huge total limit
  EXPECT_EQ(Counters().GetTimesLast(5), 2147483647);
  EXPECT_EQ(Counters().GetTimesInToday(5), 1);
  GameRows({Row(5, TaskRewardType::Cash, 3, -1), Row(-1, TaskRewardType::Coin, -1, -1)});
  // Group -1 is in the table as well, so its 4 survives because the clearing skips that group, not
  // because the row is absent.
  Prefs().SetInt(LotteryModel::TimesInTodayKey(-1), 4);
  Counters().CleanTimesInTodayTimes();
  EXPECT_EQ(Counters().GetTimesInToday(5), 0);
  EXPECT_EQ(Counters().GetTimesInToday(-1), 4);  // the game-paid group has no counters to clear
}

TEST_F(LotteryModelTest, LevelPlanKeepsCashOnlyWhileDrawsOutnumberTheCashLevelsBefore) {
  constexpr auto Cash = TaskRewardType::Cash;
  constexpr auto Point = TaskRewardType::Point;
  constexpr auto Coin = TaskRewardType::Coin;
  constexpr auto None = TaskRewardType::UnKnown;
  // Level 121 is the furthest; from 121 to 145 the region promises cash at 125, ... 145:
  // C(145) - C(121) = 5.
  const struct {
    int level, furthest;
    std::int64_t remaining;
    bool cashMode;
    PlanRewardType plan;
  } cases[] = {
      {145, 121, 4, true, {Point, Cash}},   {145, 121, 5, true, {Cash, Cash}},
      {121, 121, 0, true, {Point, Point}},  {125, 121, 0, true, {Point, Cash}},
      {125, 121, 1, true, {Cash, Cash}},    {122, 121, 9, true, {None, None}},
      {120, 121, 9, true, {None, None}},    {145, 121, 9, false, {Coin, Coin}},
      {1, 1, 1, true, {Cash, Cash}},
  };
  // Level 145 is the fifth cash level after 121, so it needs 5 draws left. With 4, the real reward
  // falls back to points while the hint still says cash. Level 120 lies behind the furthest level
  // and gets no reward even with 9 draws, and without cash mode the plan is coins.
  for (const auto& c : cases) {
    LevelRewardInputs in;
    in.level = c.level;
    in.furthest = c.furthest;
    in.remainingCash = c.remaining;
    in.cashMode = c.cashMode;
    const PlanRewardType plan = PlanLevelReward(in);
    EXPECT_EQ(plan.realType, c.plan.realType) << "level " << c.level << " with " << c.remaining << " left";
    EXPECT_EQ(plan.hintType, c.plan.hintType) << "level " << c.level;
  }
}

TEST_F(LotteryModelTest, ThePlanDrawsCashThenPointsAndPredictsFromTheDrawsLeft) {
  GameRows({Row(1, TaskRewardType::Cash, -1, 2), Row(2, TaskRewardType::Point, -1, -1)});
  LotteryPlan plan;
  const PlanRewardType cash(TaskRewardType::Cash, TaskRewardType::Cash);
  const PlanRewardType point(TaskRewardType::Point, TaskRewardType::Point);
  // GetLottery only picks a row and counts no draw, so both cash draws are still there for the
  // prediction below.
  EXPECT_EQ(plan.GetLottery(cash)->group, 1);
  EXPECT_EQ(plan.GetLottery(point)->group, 2);
  EXPECT_FALSE(plan.GetLottery(PlanRewardType()).has_value());

  // The prediction walks the plans in order and takes one of the two cash draws for each cash
  // entry. The first and third use them up, so the fourth becomes points. The point entry in
  // between costs no cash draw.
  const auto predicted = plan.PredictRewardType({cash, point, cash, cash});
  ASSERT_EQ(predicted.size(), 4u);
  EXPECT_EQ(predicted[0].realType, TaskRewardType::Cash);
  EXPECT_EQ(predicted[1].realType, TaskRewardType::Point);
  EXPECT_EQ(predicted[2].realType, TaskRewardType::Cash);
  EXPECT_EQ(predicted[3].realType, TaskRewardType::Point);  // the two cash draws are spoken for

  // Brings the cash row to its total limit, 2 of 2.
  Played(1, 0, 2);
  EXPECT_EQ(plan.GetLottery(cash)->group, 2);  // cash used up: points instead
}

}  // namespace
}  // namespace Tessera
