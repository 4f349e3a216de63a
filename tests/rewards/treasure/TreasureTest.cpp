// The chest plan by cash chests paid so far, the rows a chest pays, and one visit:
// keys, the opening order, the video and the buttons left.
#include <gtest/gtest.h>

#include <set>

#include "rewards/EconomyFixture.h"
#include "rewards/treasure/TreasureConfigModel.h"
#include "rewards/treasure/TreasureSession.h"

namespace Tessera {
namespace {

class TreasureTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    m_savedRows = LotteryCfgTable::Instance().treasureLotteryList;
  }
  void TearDown() override {
    LotteryCfgTable::Instance().treasureLotteryList = m_savedRows;
    EconomyFixture::TearDown();
  }
  void TreasureRows(std::vector<LotteryCfg> rows) { LotteryCfgTable::Instance().treasureLotteryList = std::move(rows); }
  static std::vector<int> CashHints(const TreasureModel::Plan& plan) {
    std::vector<int> at;
    for (int i = 0; i < TreasureModel::CHEST_COUNT; ++i) {
      if (plan[static_cast<std::size_t>(i)].hintType == TaskRewardType::Cash) at.push_back(i);
    }
    return at;
  }

 private:
  std::vector<LotteryCfg> m_savedRows;
};

TEST_F(TreasureTest, PlanFollowsCashChestsPaidSoFar) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    // Up to 30 paid: one cash hint in each third; with 2 draws left only the first two pay.
    auto plan = TreasureModel::MakePlan(10, 2, random);
    const auto at10 = CashHints(plan);
    ASSERT_EQ(at10.size(), 3u);
    for (int third = 0; third < 3; ++third) EXPECT_EQ(at10[static_cast<std::size_t>(third)] / 3, third);
    EXPECT_EQ(plan[static_cast<std::size_t>(at10[0])].realType, TaskRewardType::Cash);
    EXPECT_EQ(plan[static_cast<std::size_t>(at10[1])].realType, TaskRewardType::Cash);
    EXPECT_EQ(plan[static_cast<std::size_t>(at10[2])].realType, TaskRewardType::Point);

    // 31 to 60: one in the first third and one later, never more.
    const auto at45 = CashHints(TreasureModel::MakePlan(45, 100, random));
    ASSERT_EQ(at45.size(), 2u);
    EXPECT_LT(at45[0], 3);
    EXPECT_GE(at45[1], 3);

    // 61 to 132: a single one anywhere; beyond: none, whatever is left to draw.
    EXPECT_EQ(CashHints(TreasureModel::MakePlan(100, 100, random)).size(), 1u);
    EXPECT_TRUE(CashHints(TreasureModel::MakePlan(140, 100, random)).empty());
  }
  // No draws left: the hints still show, nothing pays cash.
  for (const auto& entry : TreasureModel::MakePlan(10, 0, random)) EXPECT_EQ(entry.realType, TaskRewardType::Point);
}

TEST_F(TreasureTest, PaidCountAndRemainingComeFromTheTreasureRowsOnly) {
  TreasureRows({Row(31, TaskRewardType::Cash, -1, 12), Row(32, TaskRewardType::Cash, -1, 5),
                Row(33, TaskRewardType::Point, -1, -1)});
  Prefs().SetInt(LotteryModel::TimesLastKey(31), 12);
  Prefs().SetInt(LotteryModel::TimesLastKey(32), 3);
  Prefs().SetInt(LotteryModel::TimesLastKey(33), 50);
  EXPECT_EQ(TreasureModel::Instance().GetLotteryCount(TaskRewardType::Cash), 15);
  EXPECT_EQ(TreasureModel::Instance().RemainingLevelLottery(TaskRewardType::Cash), 2);
  // 15 paid: three hints, only two of which can pay.
  int pays = 0;
  for (const auto& entry : TreasureModel::Instance().MakePlan()) pays += entry.realType == TaskRewardType::Cash;
  EXPECT_EQ(pays, 2);
}

TEST_F(TreasureTest, ChestRowsPickAnyOpenPointRowAndFallBackWhenCashIsGone) {
  TreasureRows({Row(41, TaskRewardType::Cash, 1, -1), Row(42, TaskRewardType::Point, 1, -1),
                Row(43, TaskRewardType::Point, -1, -1), Row(44, TaskRewardType::Point, 0, -1)});
  TreasureModel& model = TreasureModel::Instance();
  model.SetRandomSeed(3);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) seen.insert(model.HasPointLottery()->group);
  EXPECT_EQ(seen, (std::set<int>{42, 43}));  // uniform over open rows, never the closed 44

  EXPECT_EQ(model.RowForChest(TaskRewardType::Cash)->group, 41);
  Counters().AddTimesInTodayTimes(41);
  EXPECT_EQ(model.RowForChest(TaskRewardType::Cash)->RewardType(), TaskRewardType::Point);

  // The daily reset clears the treasure groups' day counters.
  model.CleanTimesInTodayTimes();
  EXPECT_EQ(Counters().GetTimesInToday(41), 0);

  TreasureRows({Row(41, TaskRewardType::Cash, 0, -1)});
  EXPECT_FALSE(model.RowForChest(TaskRewardType::Cash).has_value());
}

TEST_F(TreasureTest, OneVisitUsesThePlanInOpeningOrderAndSellsKeysForAVideo) {
  TreasureRows({Row(51, TaskRewardType::Cash, -1, -1), Row(52, TaskRewardType::Point, -1, -1)});
  TreasureModel::Plan plan;
  for (auto& entry : plan) entry = {TaskRewardType::Point, TaskRewardType::Point};
  plan[0] = {TaskRewardType::Cash, TaskRewardType::Cash};
  TreasureSession visit;
  visit.Begin(plan);
  EXPECT_EQ(visit.CashCount(), 1);

  // The first chest tapped gets entry 0, even the last chest.
  auto first = visit.Open(8);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->planIndex, 0);
  EXPECT_EQ(first->rewardType, TaskRewardType::Cash);
  EXPECT_EQ(Counters().GetTimesLast(51), 1);
  EXPECT_FALSE(visit.Open(8).has_value());  // open already
  EXPECT_EQ(visit.Open(0)->rewardType, TaskRewardType::Point);
  EXPECT_EQ(visit.ShownButtons(), TreasureSession::Buttons::Keys);
  ASSERT_TRUE(visit.Open(1).has_value());

  // Three opened, six closed: no key left, the video is offered and a tap does nothing.
  EXPECT_EQ(visit.ShownButtons(), TreasureSession::Buttons::VideoAndNoThanks);
  EXPECT_FALSE(visit.Open(2).has_value());
  EXPECT_EQ(visit.ClosedCount(), 6);

  for (int video = 0; video < 2; ++video) {
    visit.AddVideoKeys();
    for (int chest = 2 + video * 3; chest < 5 + video * 3; ++chest) ASSERT_TRUE(visit.Open(chest).has_value());
  }
  EXPECT_EQ(visit.OpenCount(), 9);
  EXPECT_EQ(visit.ShownButtons(), TreasureSession::Buttons::NextOnly);
}

TEST_F(TreasureTest, SwitchIsOffByDefaultAndReadFromTheHost) {
  TreasureConfigModel& cfg = TreasureConfigModel::Instance();
  cfg.Reset();
  EXPECT_FALSE(cfg.OpensAfterLevel(6));
  cfg.LoadTreasureData(R"({"switch_norm":"1","time":"4"})");
  EXPECT_TRUE(cfg.OpensAfterLevel(8));
  EXPECT_FALSE(cfg.OpensAfterLevel(6));
  cfg.LoadTreasureData(R"({"switch_norm":"true","time":0})");
  EXPECT_FALSE(cfg.OpensAfterLevel(8));  // "true" is not "1", and time 0 never divides
  cfg.LoadTreasureData("not json");
  EXPECT_FALSE(cfg.TreasureAB().switch_norm);
  EXPECT_TRUE(Logged("Lottery AB: not json"));
}

}  // namespace
}  // namespace Tessera
