// Which prize each task and node is promised: the cash queue by priority with the cash
// draws left, the single-task and local rows, the node rows, and the local coin plans;
// and what paying a prize counts.
#include <gtest/gtest.h>

#include "rewards/daily/DailyFixture.h"

namespace Tessera {
namespace {

class DailyPlansTest : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    Daily() = {Row(201, TaskRewardType::Cash, 2, -1, 50, LotteryType::Task),
               Row(202, TaskRewardType::Point, -1, -1, 20, LotteryType::Task),
               Row(211, TaskRewardType::Cash, 1, -1, 30, LotteryType::Progress),
               Row(212, TaskRewardType::Cash, 1, -1, 60, LotteryType::Progress),
               Row(214, TaskRewardType::Point, -1, -1, 50, LotteryType::Progress),
               Row(221, TaskRewardType::Cash, 1, -1, 25, LotteryType::TaskSingle)};
  }
  static std::vector<LotteryCfg>& Daily() { return LotteryCfgTable::Instance().dailyLotteryList; }
  static int GroupOf(const TaskPriority& p) { return p.rewardType ? p.rewardType->group : 0; }
};

TEST_F(DailyPlansTest, CashGoesToTheHighestPrioritiesWhileDrawsAreLeft) {
  const std::vector<DailyTaskCfg> tasks = {Task(1, TaskType::LEVEL_FINISH, 3, 1),
                                           Task(2, TaskType::LEVEL_FINISH, 5, 3),
                                           Task(3, TaskType::LEVEL_FINISH, 9, 2)};
  Model().LoadAllTask(tasks);
  DailyTaskPlan plan;
  auto prizes = plan.PrepareTaskReward(tasks);
  ASSERT_EQ(prizes.size(), 3u);
  EXPECT_EQ(GroupOf(prizes[0]), 202);
  EXPECT_EQ(GroupOf(prizes[1]), 201);
  EXPECT_EQ(GroupOf(prizes[2]), 201);
  EXPECT_EQ(prizes[1].priority, 3);
  EXPECT_EQ(prizes[2].orderId, 2);

  // One draw left today: only the top priority is promised cash; none left: points.
  Counters().AddTimesInTodayTimes(201);
  prizes = plan.PrepareTaskReward(tasks);
  EXPECT_EQ((std::vector<int>{GroupOf(prizes[0]), GroupOf(prizes[1]), GroupOf(prizes[2])}),
            (std::vector<int>{202, 201, 202}));
  Counters().AddTimesInTodayTimes(201);
  prizes = plan.PrepareTaskReward(tasks);
  EXPECT_EQ((std::vector<int>{GroupOf(prizes[0]), GroupOf(prizes[1]), GroupOf(prizes[2])}),
            (std::vector<int>{202, 202, 202}));
}

TEST_F(DailyPlansTest, SingleLocalAndClaimedTasksTakeTheirOwnRows) {
  const std::vector<DailyTaskCfg> tasks = {Task(1, TaskType::LEVEL_FINISH, 5, 1, LotteryType::TaskSingle),
                                           Task(2, TaskType::GET_COIN_BY_VIDEO, 1, 2, LotteryType::TaskLocal),
                                           Task(3, TaskType::LEVEL_FINISH, 3, 3, LotteryType::Task),
                                           Task(4, TaskType::LEVEL_FINISH, 3, 4, LotteryType::Progress)};
  Model().LoadAllTask(tasks);
  StateOf(2).state = TaskStateEnum::Claimed;
  StateOf(2).rewardType = ToInt(TaskRewardType::Point);
  DailyTaskPlan plan;
  auto prizes = plan.PrepareTaskReward(tasks);
  EXPECT_EQ(GroupOf(prizes[0]), 221);
  // No local coin row in the list: 20 coins the game pays itself.
  ASSERT_TRUE(prizes[1].rewardType);
  EXPECT_EQ(prizes[1].rewardType->RewardType(), TaskRewardType::Coin);
  EXPECT_EQ(prizes[1].rewardType->cash, 20);
  EXPECT_EQ(prizes[1].rewardType->group, -1);
  // A claimed task shows what it was paid.
  ASSERT_TRUE(prizes[2].rewardType);
  EXPECT_EQ(prizes[2].rewardType->RewardType(), TaskRewardType::Point);
  EXPECT_EQ(prizes[2].rewardType->group, 0);
  EXPECT_FALSE(prizes[3].rewardType);

  // The single task's cash used up: points of the task rows; a local row when listed.
  Counters().AddTimesInTodayTimes(221);
  Daily().push_back(Row(-1, TaskRewardType::Coin, -1, -1, 40, LotteryType::TaskLocal));
  prizes = plan.PrepareTaskReward(tasks);
  EXPECT_EQ(GroupOf(prizes[0]), 202);
  EXPECT_EQ(prizes[1].rewardType->cash, 40);

  // With no rows at all, a queued task has no prize.
  Daily().clear();
  StateOf(2).state = TaskStateEnum::Normal;
  prizes = plan.PrepareTaskReward(tasks);
  EXPECT_FALSE(prizes[2].rewardType);
}

TEST_F(DailyPlansTest, EachNodeReadsTheRowAtItsPositionThenFallsBackToPoints) {
  DailyProgressPlan plan;
  EXPECT_EQ(plan.GetRewardType(0), TaskRewardType::UnKnown);
  auto first = plan.PrepareProgressReward(0);
  auto second = plan.PrepareProgressReward(1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->group, 211);
  EXPECT_EQ(second->group, 212);
  EXPECT_EQ(plan.GetRewardType(1), TaskRewardType::Cash);
  // The second node's row used up: the first node's row is not taken in its place.
  Counters().AddTimesInTodayTimes(212);
  EXPECT_EQ(plan.PrepareProgressReward(1)->group, 214);
  EXPECT_EQ(plan.GetRewardType(1), TaskRewardType::Point);
  // Without progress point rows, the task point row.
  std::erase_if(Daily(), [](const LotteryCfg& r) { return r.group == 214; });
  EXPECT_EQ(plan.PrepareProgressReward(1)->group, 202);
  Daily().clear();
  EXPECT_FALSE(plan.PrepareProgressReward(0));
  EXPECT_EQ(plan.GetRewardType(0), TaskRewardType::UnKnown);
}

TEST_F(DailyPlansTest, WithoutCashModeEveryTaskAndNodeIsFiveCoins) {
  const std::vector<DailyTaskCfg> tasks = {Task(1, TaskType::LEVEL_FINISH, 3, 2, LotteryType::Task),
                                           Task(2, TaskType::LEVEL_FINISH, 3, 1, LotteryType::TaskSingle)};
  LocalDailyTaskPlan taskPlan;
  LocalDailyProgressPlan nodePlan;
  for (const TaskPriority& p : taskPlan.PrepareTaskReward(tasks)) {
    ASSERT_TRUE(p.rewardType);
    EXPECT_EQ(p.rewardType->RewardType(), TaskRewardType::Coin);
    EXPECT_EQ(p.rewardType->LotteryType(), LotteryType::TaskLocal);
    EXPECT_EQ(p.rewardType->cash, 5);
  }
  for (int j = 0; j < 2; ++j) {
    EXPECT_EQ(nodePlan.PrepareProgressReward(j)->cash, 5);
    EXPECT_EQ(nodePlan.GetRewardType(j), TaskRewardType::Coin);
  }
}

TEST_F(DailyPlansTest, APaidPrizeCountsItsDrawOrAddsItsCoins) {
  struct Case {
    const char* name;
    LotteryCfg row;
    bool paid;
    int drawsToday, coinsAdded;
  };
  const Case cases[] = {
      {"host cash", Row(201, TaskRewardType::Cash, 2, -1, 50, LotteryType::Task), true, 1, 0},
      {"refused", Row(201, TaskRewardType::Cash, 2, -1, 50, LotteryType::Task), false, 0, 0},
      {"local coins", LocalCoinRow(5), true, 0, 5},
      {"local coins refused", LocalCoinRow(5), false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Counters().CleanTimesInTodayTimes(201);
    const int coins = CurrencyModel::Instance().Coin();
    Proxy().DailyOption().GetDailyReward = [&c](const LotteryCfg&, DailyRewardCallback cb) {
      cb(c.paid, std::nullopt);
    };
    bool answered = false, ok = !c.paid;
    Proxy().GetDailyReward(c.row, [&](bool result, std::optional<LotteryResultInfo>) {
      answered = true;
      ok = result;
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(ok, c.paid);
    EXPECT_EQ(Counters().GetTimesInToday(c.row.group == -1 ? 201 : c.row.group), c.drawsToday);
    EXPECT_EQ(CurrencyModel::Instance().Coin() - coins, c.coinsAdded);
  }
  // The cash shown is at the rate of game entry.
  Proxy().DailyOption().CurrencyRate = 2.f;
  EXPECT_FLOAT_EQ(Proxy().GetRealCash(Row(201, TaskRewardType::Cash, 1, 1, 150)), 3.f);
  Proxy().DailyOption().CurrencyRate = -1.f;
  EXPECT_FLOAT_EQ(Proxy().GetRealCash(Row(201, TaskRewardType::Cash, 1, 1, 150)), 1.5f);
}

}  // namespace
}  // namespace Tessera
