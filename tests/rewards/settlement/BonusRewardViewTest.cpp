// The level bonus through its real view: which cash rewards it follows and the daily
// limit, giving it up, and a watched video that draws the prize and flies the icons to
// the cash counter before the view closes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/gui/Button.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/lottery/LotteryModel.h"
#include "rewards/settlement/BonusModel.h"
#include "rewards/settlement/BonusRewardView.h"
#include "rewards/settlement/SettlementFixture.h"
#include "rewards/settlement/SettlementView.h"
#include "ui/fly/PathAnim.h"
#include "ui/pools/ObjectPool.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

class BonusRewardViewTest : public SettlementFixture {
 protected:
  void SetUp() override {
    SettlementFixture::SetUp();
    BonusModel::Instance().Reset();
    LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
    lucky.SetCurrency("EUR");
    lucky.CurrencyRate = 1.f;
    lucky.SetCash(12.5f);
  }
  static BonusRewardView* View() { return UIMgr::GetView<BonusRewardView>(); }
  static LotteryCfg CashRow() {
    LotteryCfg row;
    row.group = 101;
    row.rewardType = ToInt(TaskRewardType::Cash);
    row.cash = 80;
    row.limitInDay = 10;
    row.limitTimes = 15;
    return row;
  }
  bool ButtonsShown() const {
    return View()->Find("Panel/VideoBtn")->ActiveInHierarchy() &&
           View()->Find("Panel/GiveUp")->ActiveInHierarchy();
  }
};

TEST_F(BonusRewardViewTest, FollowsTheFourthSeventhAndTenthCashRewardWithinTheDailyLimit) {
  const struct {
    const char* hostJson;  // "" keeps the defaults 4, 3, 10
    int storedLimit;       // -1: not set yet today
    std::vector<int> shownAfter;
    int limitLeft;
  } cases[] = {
      {"", -1, {4, 7, 10}, 7},
      {R"({"cash_open":4,"cash_interval":3,"daily_limit":2})", -1, {4, 7}, 0},
      {"", 0, {}, 0},  // today's bonuses used up: none until the next day
  };
  for (const auto& c : cases) {
    BonusModel::Instance().Reset();
    if (*c.hostJson) BonusModel::Instance().LoadTreasureData(c.hostJson);
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    prefs.SetCashBonusLimit(c.storedLimit);
    std::vector<int> shown;
    for (int count = 1; count <= 12; ++count) {
      prefs.SetCashRewardCount(count);
      SettlementView::OpenFor(20 + count);
      Step();
      int next = 0;
      const bool opened = BonusRewardView::TryOpen(20 + count, CashRow(), CashRow(), [&] { ++next; });
      Wait(0.5);
      EXPECT_EQ(UIMgr::GetState<BonusRewardView>() == EViewState::Open, opened) << count;
      if (!opened) {
        EXPECT_EQ(next, 1) << count;  // the chain goes on at once
        EXPECT_EQ(UIMgr::GetState<SettlementView>(), EViewState::Open) << count;
        continue;
      }
      shown.push_back(count);
      EXPECT_EQ(UIMgr::GetState<SettlementView>(), EViewState::Close) << count;
      EXPECT_EQ(next, 0) << count;
      TapIn(View(), "Panel/GiveUp");
      Wait(0.5);
      EXPECT_EQ(UIMgr::GetState<BonusRewardView>(), EViewState::Close) << count;
      EXPECT_EQ(next, 1) << count;
    }
    EXPECT_EQ(shown, c.shownAfter) << c.hostJson << " " << c.storedLimit;
    EXPECT_EQ(prefs.CashBonusLimit(), c.limitLeft) << c.hostJson << " " << c.storedLimit;
  }
  // Shown with the level as tab, given up each time; no video was asked for.
  std::vector<std::string> tabs;
  for (const AnalyticsEvent& e : Events())
    if (e.operation == "puzzle_bonus_show") tabs.push_back(e.tab);
  EXPECT_EQ(tabs, (std::vector<std::string>{"24", "27", "30", "24", "27"}));
  EXPECT_EQ(EntrancesOf("puzzle_bonus_click"), std::vector<std::string>(5, "giveup"));
}

TEST_F(BonusRewardViewTest, AWatchedVideoDrawsThePrizeAndTheIconsFlyToTheCounterBeforeItCloses) {
  int closed = 0;
  BonusRewardView::OpenFor(9, CashRow(), [&] { ++closed; });
  Step();
  EXPECT_EQ(TextIn(View(), "Panel/Reward/icon_money/Text"), "EUR 0.80");
  EXPECT_EQ(TextIn(View(), "Panel/CashBar/Text"), "EUR12.50");
  auto* video = View()->Find<Engine::Button>("Panel/VideoBtn");
  EXPECT_FALSE(video->Interactable());  // not while the frame pops up
  Wait(0.5);
  EXPECT_TRUE(video->Interactable());
  Shot("bonus.png");

  TapIn(View(), "Panel/VideoBtn");
  Engine::SceneObject* reward = View()->Find("Panel/Reward");
  for (int i = 0; i < 200 && View()->Flying() == 0; ++i) Step();
  ASSERT_GT(View()->Flying(), 0);
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(reward->ActiveSelf());

  // Every path has its own icon, placed on its curve; halfway through the shortest
  // flight the icons are between the prize and the counter.
  std::vector<PathAnim*> paths;
  View()->Find("Panel/Collect prizes")->GetComponentsInChildren<PathAnim>(paths);
  ASSERT_EQ(View()->Flying(), static_cast<int>(paths.size()));
  Wait(0.75);
  const Engine::Vector2 counter = CenterOf(View()->Find("Panel/CashBar/Icon"));
  const Engine::Vector2 prize = CenterOf(View()->Find("Panel/Reward/icon_money"));
  std::vector<Engine::SceneObject*> icons;
  for (int i = 0; i < View()->Find("Panel/Collect prizes")->ChildCount(); ++i) {
    Engine::SceneObject* child = View()->Find("Panel/Collect prizes")->Child(i);
    if (child->GetComponent<PoolObject>()) icons.push_back(child);
  }
  ASSERT_EQ(icons.size(), paths.size());
  for (Engine::SceneObject* icon : icons) {
    const Engine::Vector2 at = CenterOf(icon);
    EXPECT_GT(at.y, prize.y + 20.f) << icon->Name();
    EXPECT_LT(at.y, counter.y - 20.f) << icon->Name();
  }
  Shot("bonus-fly-halfway.png");

  Wait(0.4);  // a second after the start the prize block goes
  EXPECT_FALSE(reward->ActiveSelf());
  EXPECT_EQ(closed, 0);
  Wait(1.0);  // the slowest flight lands, the frame shrinks away
  EXPECT_EQ(UIMgr::GetState<BonusRewardView>(), EViewState::Close);
  EXPECT_EQ(closed, 1);
  // The host paid the bonus row, and every icon is back in the pool.
  EXPECT_EQ(HostDraws(101), 1);
  // ...and our counters of its group moved with the host's.
  EXPECT_EQ(LotteryModel::Instance().GetTimesInToday(101), 1);
  EXPECT_EQ(LotteryModel::Instance().GetTimesLast(101), 1);
  // The counter shows the account the host credited (its stored cash, not ours).
  EXPECT_NE(TextIn(View(), "Panel/CashBar/Text"), "EUR12.50");
  Engine::SceneObject* container = UIMgr::Instance()->Owner()->Find(BonusRewardView::POOL_CONTAINER);
  ASSERT_NE(container, nullptr);
  for (int i = 0; i < container->ChildCount(); ++i) {
    auto* marker = container->Child(i)->GetComponent<PoolObject>();
    if (marker) {
      EXPECT_TRUE(marker->isInPool);
    }
  }
  EXPECT_EQ(EntrancesOf("puzzle_bonus_click"), (std::vector<std::string>{"video"}));

  // Opened again, the view offers the bonus afresh and reuses the icons.
  BonusRewardView::OpenFor(10, CashRow(), {});
  Wait(0.5);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_TRUE(reward->ActiveSelf());
}

TEST_F(BonusRewardViewTest, AFailedVideoShowsTheToastAndKeepsTheOffer) {
  SetVideo(false);
  // Shared, not on the stack: the view is still open when the test ends and closes (running
  // its callback) only as the app shuts down.
  auto closed = std::make_shared<int>(0);
  BonusRewardView::OpenFor(9, CashRow(), [closed] { ++*closed; });
  Wait(0.5);
  TapIn(View(), "Panel/VideoBtn");
  Wait(1.6);
  EXPECT_EQ(UIMgr::GetState<Toast>(), EViewState::Open);
  EXPECT_EQ(UIMgr::GetState<BonusRewardView>(), EViewState::Open);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(View()->Flying(), 0);
  EXPECT_EQ(*closed, 0);
  EXPECT_EQ(HostDraws(101), 0);
}

}  // namespace
}  // namespace Tessera
