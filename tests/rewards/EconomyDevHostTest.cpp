// The economy against the desktop host stand-in: its prize rows planned and drawn
// through the real bridge until the host refuses, with the game's counters, the host's
// account and the cash shown to the player agreeing at every step.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "devhost/DevHost.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/lottery/LevelRewardPlan.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/lottery/LotteryModel.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

class EconomyDevHostTest : public ViewHarness {
 protected:
  void SetUp() override {
    StageToPlatform::Reset();
    Engine::Resources::SetPersistentDataPath(data.Path());
    PlayerPrefsMgr::ResetInstance();
    ViewHarness::SetUp();
    // The shipped settings file: the rows the economy was designed with.
    ASSERT_TRUE(DevHost::Host::Start(QUILLET_SOURCE_DIR "/content/Host/devhost.json", data.Path()));
    CurrencyModel::Instance().Reload();
    SwitchModel::Instance().Reset();
    LuckyLotteryModel::Instance().SetCash(0.f);
  }
  void TearDown() override {
    DevHost::Host::Stop();
    ViewHarness::TearDown();
    StageToPlatform::Reset();
  }

  struct Draw {
    bool paid = false;
    float reward = 0.f;
    int group = 0;
  };
  // One level draw with the game's 3 attempts, run until it settles (or 10 s of frames).
  std::optional<Draw> DrawLevel(const PlanRewardType& plan) {
    bool settled = false;
    Draw draw;
    auto row = LotteryControl::Instance().TryGetLottery(plan, 3, [&](bool paid, std::optional<LotteryResultInfo> info) {
      settled = true;
      draw.paid = paid;
      draw.reward = info ? info->reward : 0.f;
    });
    draw.group = row ? row->group : 0;
    for (int frame = 0; frame < 600 && !settled; ++frame) Step();
    // Let the credit refresh that follows a paid draw arrive too.
    Wait(0.5);
    if (!settled) return std::nullopt;
    return draw;
  }
  nlohmann::json HostGroup(int group) {
    const auto text = Engine::Files::ReadAll(data.File("devhost-account.json")).value_or("{}");
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    return doc.value("groups", nlohmann::json::object()).value(std::to_string(group), nlohmann::json::object());
  }

  TempDir data;
};

TEST_F(EconomyDevHostTest, PlannedDrawsPayUntilTheHostRefusesAndBothSidesAgree) {
  LotteryCfgTable& table = LotteryCfgTable::Instance();
  table.LoadABCfg();
  ASSERT_TRUE(table.FromHost());
  SwitchModel::Instance().LoadTreasureData();
  ASSERT_TRUE(SwitchModel::Instance().bShowCash());

  LotteryModel& counters = LotteryModel::Instance();
  const std::int64_t cashLeft = counters.RemainingLottery(counters.GetLotteryList(TaskRewardType::Cash));
  ASSERT_GT(cashLeft, 0);
  const PlanRewardType plan = PlanLevelReward(1, cashLeft);
  ASSERT_EQ(plan.realType, TaskRewardType::Cash);

  // The first row's day allowance, drawn in full: both sides count every draw.
  const LotteryCfg first = counters.GetLotteryList(TaskRewardType::Cash).front();
  const int allowance = counters.GetRemainingCount(first);
  double paidCash = 0;
  for (int i = 0; i < allowance; ++i) {
    auto draw = DrawLevel(plan);
    ASSERT_TRUE(draw && draw->paid) << "draw " << i;
    EXPECT_EQ(draw->group, first.group);
    paidCash += draw->reward;
  }
  EXPECT_EQ(counters.GetTimesInToday(first.group), allowance);
  EXPECT_EQ(HostGroup(first.group).value("today", -1), allowance);
  EXPECT_EQ(counters.GetTimesLast(first.group), HostGroup(first.group).value("total", -1));
  EXPECT_NEAR(LuckyLotteryModel::Instance().Cash(), paidCash, 0.005 * allowance);

  // The player's local counters are lost (a reinstall): the game plans the same row
  // again, the host refuses it, the game marks it used up and pays from the next row.
  PlayerPrefsMgr::Instance().SetInt(LotteryModel::TimesInTodayKey(first.group), 0);
  PlayerPrefsMgr::Instance().SetInt(LotteryModel::TimesLastKey(first.group), 0);
  auto draw = DrawLevel(plan);
  ASSERT_TRUE(draw && draw->paid);
  EXPECT_EQ(draw->group, first.group);  // the row the draw started with
  EXPECT_EQ(counters.GetRemainingCount(first), 0);
  EXPECT_EQ(counters.GetTimesLast(first.group), first.limitTimes);
  const LotteryCfg second = counters.GetLotteryList(TaskRewardType::Cash)[1];
  EXPECT_EQ(counters.GetTimesInToday(second.group), 1);
  EXPECT_EQ(HostGroup(second.group).value("today", -1), 1);
  EXPECT_EQ(HostGroup(first.group).value("today", -1), allowance);  // the refusal paid nothing
  paidCash += draw->reward;
  EXPECT_NEAR(LuckyLotteryModel::Instance().Cash(), paidCash, 0.005 * (allowance + 1));
}

}  // namespace
}  // namespace Tessera
