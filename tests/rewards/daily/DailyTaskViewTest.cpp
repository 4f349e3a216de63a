// The daily tasks screen in cash mode over the game's own task table: the order of the
// rows and their three looks, the bar and its nodes, claiming a row and a node, a row
// with no planned prize, and the end of a resting row's countdown.
#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/TimeMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/daily/DailyCustomControl.h"
#include "rewards/daily/DailyModel.h"
#include "rewards/daily/DailyTaskItem.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/daily/DailyTaskView.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

class DailyTaskViewTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    m_player.Use();
    TimeMgr::Instance().SyncTime(*DateTime::FromParts(2026, 6, 1, 10, 0, 0));
    LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
    lucky.SetCurrency("EUR");
    lucky.CurrencyRate = 2.f;
    DailyCustomControl::Instance();  // the cash-mode plans and the game's option
    LotteryCfgTable::Instance().LoadABCfg("", ConfigMgr::Instance());  // the local prize rows
    DailyTaskProxy::Instance().OnInit();
  }

  static DailyModel& Model() { return DailyModel::Instance(); }
  static DailyTaskView* View() { return UIMgr::GetView<DailyTaskView>(); }
  static TaskState& StateOfKey(int key) {
    for (const DailyTaskCfg& row : Model().taskList())
      if (row.key == key) return *Model().GetStateByTaskCfg(row);
    throw std::runtime_error("no task " + std::to_string(key));
  }
  static void ClaimDirectly(int key, TaskRewardType paid, int group) {
    TaskState& s = StateOfKey(key);
    s.rewardType = ToInt(paid);
    s.lotteryId = group;
    Model().ClaimTask(s);
    Model().OnTaskFinish();
  }
  static Engine::SceneObject* Row(int i) {
    return View()->Find("IPX/Content/ScrollView/Viewport/Content")->Child(i);
  }
  static std::string RowText(int i, const char* part) {
    return Row(i)->Find(part)->GetComponent<Engine::Text>()->GetText();
  }
  static std::string SpriteOf(Engine::SceneObject* o) {
    return o->GetComponent<Engine::Image>()->SpriteReference();
  }
  void TapNode(const char* path) { Tap(CenterOf(View()->Find(path))); }
  void CloseReward() {
    Tap(Engine::Vector2(540, 200));
    Wait(0.5);
  }

  // Task 2 (a video) and task 3 (five levels) claimed, so node 0 waits; task 1 (three
  // levels) waits for its claim; the rest are on their way.
  void PlayADay() {
    DailyTaskProxy& proxy = DailyTaskProxy::Instance();
    proxy.FinishTask(TaskType::GET_COIN_BY_VIDEO);
    ClaimDirectly(2, TaskRewardType::Coin, -1);
    for (int i = 0; i < 5; ++i) proxy.FinishTask(TaskType::LEVEL_FINISH);
    ClaimDirectly(3, TaskRewardType::Cash, 221);
    TimeMgr::Instance().SyncTime(*DateTime::FromParts(2026, 6, 1, 12, 0, 0));
  }
  std::string Shot(const std::string& name) {
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(Screenshot(file));
    PngProbe::Keep(file, name);
    return file;
  }
  TempDir m_dir;
  PlayerDataFolder m_player;
};

TEST_F(DailyTaskViewTest, RowsInAllThreeStatesUnderABarWithAWaitingNode) {
  PlayADay();
  View()->Open();
  Wait(0.3);
  PngProbe first(Shot("daily-tasks.png"));

  // Waiting and open tasks in table order, then the resting ones; the one template
  // row copied as "Item1" .. "Item5".
  Engine::SceneObject* list = View()->Find("IPX/Content/ScrollView/Viewport/Content");
  ASSERT_EQ(list->ChildCount(), 6);
  EXPECT_EQ(list->Child(5)->Name(), "Item5");
  std::vector<int> keys;
  for (DailyTaskItem* item : View()->Items()) keys.push_back(item->Cfg().key);
  EXPECT_EQ(keys, (std::vector<int>{1, 4, 5, 6, 2, 3}));
  EXPECT_EQ(RowText(0, "Description"), "Complete 3 levels");
  EXPECT_EQ(RowText(0, "ConfirmedBtn/Text"), "CLAIM");
  EXPECT_EQ(SpriteOf(Row(0)->Find("ConfirmedBtn")), "DailyTask/btn_claim");
  EXPECT_EQ(RowText(1, "ConfirmedBtn/Text"), "GO");
  EXPECT_EQ(RowText(1, "Progress/Text"), "1/3");  // the video counted for both video tasks
  EXPECT_EQ(RowText(2, "Progress/Text"), "5/10");
  EXPECT_FLOAT_EQ(Row(2)->Find("Progress/Fill")->GetComponent<Engine::Image>()->FillAmount(), 0.5f);
  EXPECT_EQ(RowText(4, "ConfirmedBtn/Text"), "CLAIMED");
  EXPECT_FALSE(Row(1)->Find("TimeClock")->ActiveSelf());
  ASSERT_TRUE(Row(4)->Find("TimeClock")->ActiveSelf());
  EXPECT_EQ(RowText(4, "TimeClock/Text"), "22:00:00");
  // Prize icons: the top cash priorities cash, the coin video coins, the claimed
  // single task what it paid.
  EXPECT_EQ(SpriteOf(Row(3)->Find("Icon")), "DailyTask/daily_rewards_money_img_money");
  EXPECT_EQ(SpriteOf(Row(4)->Find("Icon")), "DailyTask/daily_rewards_money_img_coin");
  EXPECT_EQ(SpriteOf(Row(5)->Find("Icon")), "DailyTask/daily_rewards_money_img_money");

  // Two claimed: 40% of the bar, two yellow steps; the first node pulses, the second not.
  EXPECT_FLOAT_EQ(View()->Find<Engine::Image>("IPX/Progress/Fill")->FillAmount(), 0.4f);
  EXPECT_EQ(SpriteOf(View()->Find("IPX/Progress/Task2")), "DailyTask/yellow_level_icon_small");
  EXPECT_EQ(SpriteOf(View()->Find("IPX/Progress/Task3")), "DailyTask/purple_level_icon");
  EXPECT_FALSE(View()->Find("IPX/Progress/Task3/Money")->ActiveSelf());
  EXPECT_TRUE(View()->Find("IPX/Progress/Task2/Money")->ActiveSelf());
  EXPECT_FALSE(View()->Find("IPX/Progress/Task2/Point")->ActiveSelf());
  EXPECT_TRUE(View()->Find("IPX/Progress/Task2/Money/Light")->ActiveSelf());
  EXPECT_FALSE(View()->Find("IPX/Progress/Task5/Money/Light")->ActiveSelf());
  EXPECT_TRUE(View()->IsPulsing(0));
  EXPECT_FALSE(View()->IsPulsing(1));
  const float scale = View()->Find("IPX/Progress/Task2/Money")->Rect().LocalScale().x;
  EXPECT_GT(scale, 1.05f);
  EXPECT_LT(scale, 1.3f);
  EXPECT_FLOAT_EQ(View()->Find("IPX/Progress/Task5/Money")->Rect().LocalScale().x, 1.f);
  ASSERT_TRUE(first.Ok());
}

TEST_F(DailyTaskViewTest, ClaimingARowAndANodeShowsThePrizeAndCountsIt) {
  PlayADay();
  View()->Open();
  Step(2);
  Tap(CenterOf(Row(0)->Find("ConfirmedBtn")));
  Wait(0.5);
  EXPECT_EQ(StateOfKey(1).state, TaskStateEnum::Claimed);
  // Three cash draws left today go to the three higher priorities: this one is paid points.
  EXPECT_EQ(StateOfKey(1).lotteryId, 202);
  EXPECT_EQ(StateOfKey(1).rewardType, ToInt(TaskRewardType::Point));
  EXPECT_EQ(PlayerPrefsMgr::Instance().TaskCount(), 3);
  EXPECT_EQ(RowText(0, "ConfirmedBtn/Text"), "CLAIMED");
  ASSERT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open);
  EXPECT_EQ(UIMgr::GetView<CashRewardView>()->Find<Engine::Text>("Panel/Reward/icon_money/Text")->GetText(),
            "20");
  EXPECT_FLOAT_EQ(View()->Find<Engine::Image>("IPX/Progress/Fill")->FillAmount(), 0.6f);
  bool claimEvent = false;
  for (const auto& e : Events()) claimEvent |= e.operation == "puzzle_mission_claim" && e.entrance == "1";
  EXPECT_TRUE(claimEvent);
  CloseReward();
  EXPECT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Close);

  TapNode("IPX/Progress/Task2/Money/Icon");
  Wait(0.3);
  EXPECT_EQ(Model().ProgressStateList()[0].state, TaskStateEnum::Claimed);
  EXPECT_EQ(Model().ProgressStateList()[0].lotteryId, 211);
  EXPECT_EQ(PlayerPrefsMgr::Instance().TaskCount(), 3);  // a node is no task
  EXPECT_FALSE(View()->IsPulsing(0));
  EXPECT_EQ(SpriteOf(View()->Find("IPX/Progress/Task2/Money/Icon")), "DailyTask/level_icon_money_d");
  bool nodeEvent = false;  // six table rows, node 1 of 2
  for (const auto& e : Events()) nodeEvent |= e.operation == "puzzle_mission_claim" && e.entrance == "7";
  EXPECT_TRUE(nodeEvent);
  EXPECT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open);
}

TEST_F(DailyTaskViewTest, AWaitingRowWithoutAPlannedPrizeCannotBeClaimed) {
  PlayADay();
  LotteryCfgTable::Instance().dailyLotteryList.clear();  // the host's rows are all gone
  View()->Open();
  Step(2);
  EXPECT_FALSE(View()->Items()[0]->Reward());
  Tap(CenterOf(Row(0)->Find("ConfirmedBtn")));
  Wait(0.5);
  EXPECT_EQ(StateOfKey(1).state, TaskStateEnum::ToClaim);
  EXPECT_EQ(PlayerPrefsMgr::Instance().TaskCount(), 2);
  EXPECT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::None);
}

TEST_F(DailyTaskViewTest, ATapWhileThePaymentIsUnderWayPaysNothingMoreAndARefusalClaimsNothing) {
  PlayADay();
  // A payer that answers when the test says so.
  std::vector<DailyRewardCallback> pending;
  DailyTaskProxy::Instance().DailyOption().GetDailyReward =
      [&pending](const LotteryCfg&, DailyRewardCallback callback) { pending.push_back(std::move(callback)); };
  View()->Open();
  Step(2);
  // Taps apart by more than any button's cooldown: only the claim itself may refuse them.
  const auto tapRow = [this] {
    Tap(CenterOf(Row(0)->Find("ConfirmedBtn")));
    Wait(1.5);
  };
  const auto tapNode = [this] {
    TapNode("IPX/Progress/Task2/Money/Icon");
    Wait(1.5);
  };
  tapRow();
  tapRow();
  tapNode();
  tapNode();
  ASSERT_EQ(pending.size(), 2u) << "one payment for the row, one for the node";
  pending[0](false, std::nullopt);
  pending[1](false, std::nullopt);
  EXPECT_EQ(StateOfKey(1).state, TaskStateEnum::ToClaim);
  EXPECT_EQ(Model().ProgressStateList()[0].state, TaskStateEnum::ToClaim);
  EXPECT_EQ(PlayerPrefsMgr::Instance().TaskCount(), 2);

  // Refused, each may be tapped again; paid, each is claimed once.
  tapRow();
  tapNode();
  ASSERT_EQ(pending.size(), 4u);
  pending[2](true, std::nullopt);
  pending[3](true, std::nullopt);
  EXPECT_EQ(StateOfKey(1).state, TaskStateEnum::Claimed);
  EXPECT_EQ(Model().ProgressStateList()[0].state, TaskStateEnum::Claimed);
  EXPECT_EQ(PlayerPrefsMgr::Instance().TaskCount(), 3);
}

TEST_F(DailyTaskViewTest, ARestingRowStartsAgainWhenItsCountdownEnds) {
  DailyTaskProxy::Instance().FinishTask(TaskType::GET_COIN_BY_VIDEO);
  ClaimDirectly(2, TaskRewardType::Coin, -1);
  TimeMgr::Instance().SyncTime(*DateTime::FromParts(2026, 6, 2, 9, 59, 57));
  View()->Open();
  Step(2);
  Engine::SceneObject* row = Row(5);  // resting rows come last
  ASSERT_EQ(View()->Items()[5]->Cfg().key, 2);
  EXPECT_TRUE(row->Find("TimeClock")->ActiveSelf());
  Wait(5.5);
  EXPECT_EQ(StateOfKey(2).state, TaskStateEnum::Normal);
  EXPECT_EQ(StateOfKey(2).completed, 0);  // it was 1 when claimed
  EXPECT_FALSE(row->Find("TimeClock")->ActiveSelf());
  EXPECT_EQ(row->Find("ConfirmedBtn/Text")->GetComponent<Engine::Text>()->GetText(), "GO");
  // The next fill puts it back at its table place.
  View()->UpdateTaskList();
  EXPECT_EQ(View()->Items()[1]->Cfg().key, 2);
}

}  // namespace
}  // namespace Tessera
