// The settlement screen: its category and completion lines through the real level list,
// the coin video (paid every time, a failure only shows the toast) and the next button
// (the next level's plan, the hand-over to level play, the interstitial).
#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "play/GameModel.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/lottery/LevelRewardPlan.h"
#include "rewards/settlement/SettlementFixture.h"
#include "rewards/settlement/SettlementView.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

class SettlementViewTest : public SettlementFixture {
 protected:
  void TearDown() override {
    SettlementView::OnLeave() = nullptr;
    SettlementFixture::TearDown();
  }
  static SettlementView* View() { return UIMgr::GetView<SettlementView>(); }
};

TEST_F(SettlementViewTest, CategoryAndCompletionLinesFollowTheLevelList) {
  const struct {
    int level;
    const char* category;
    const char* percent;
    float fill;
  } cases[] = {
      {30, "b puzzle", "100.0%", 1.f},   // the last level of the first category
      {31, "c puzzle", "3.3%", 0.033f},  // the first level after the category's start index
      {36, "c puzzle", "20.0%", 0.2f},   // 6 numbers after the start index 30
      {61, "a puzzle", "3.3%", 0.033f},
      {91, "b puzzle", "3.3%", 0.033f},  // the list again from the start, not 303.3%
  };
  for (const auto& c : cases) {
    SettlementView::OpenFor(c.level);
    Step();
    EXPECT_EQ(TextIn(View(), "Desc2/Text"), c.category) << c.level;
    EXPECT_EQ(TextIn(View(), "Desc1"),
              std::string("<size=62><color=#FFF603>") + c.percent + "</color></size> proceeded to complete")
        << c.level;
    EXPECT_NEAR(View()->Find<Engine::Image>("Progress/Fill")->FillAmount(), c.fill, 1e-4f) << c.level;
    EXPECT_EQ(TextIn(View(), "VideoBtn/Text"), "20 Free Coins");
    View()->Close();
  }
  SettlementView::OpenFor(36);
  Wait(0.3);
  Shot("settlement.png");
}

TEST_F(SettlementViewTest, TheVideoPaysTwentyCoinsEachTimeAndAFailureOnlyShowsTheToast) {
  const int coins = CurrencyModel::Instance().Coin();
  SettlementView::OpenFor(12);
  Wait(0.3);
  for (int round = 1; round <= 2; ++round) {
    TapIn(View(), "VideoBtn");
    Wait(1.6);
    ASSERT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open) << round;
    EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + 20 * round);
    EXPECT_EQ(CoinVideosCounted(), round);
    Tap(Engine::Vector2(540, 200));  // closes the reward display
    Wait(0.5);
    EXPECT_EQ(UIMgr::GetState<SettlementView>(), EViewState::Open);
  }
  SetVideo(false);
  TapIn(View(), "VideoBtn");
  Wait(1.6);
  EXPECT_EQ(UIMgr::GetState<Toast>(), EViewState::Open);
  EXPECT_NE(UIMgr::GetState<CashRewardView>(), EViewState::Open);
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + 40);
  EXPECT_EQ(UIMgr::GetState<SettlementView>(), EViewState::Open);
  EXPECT_EQ(EntrancesOf("puzzle_video_click"),
            (std::vector<std::string>{"completed", "completed", "completed"}));
}

// The reward display opens over the screen and, once tapped away, still takes every touch
// while it shrinks: NEXT LEVEL stays greyed until a tap on it would reach it, and the
// first tap after that is taken.
TEST_F(SettlementViewTest, NextLooksInactiveUntilATapOnItWouldReachIt) {
  int leaves = 0;
  SettlementView::OnLeave() = [&](const PlanRewardType&, std::int32_t) { ++leaves; };
  auto grey = [] { return View()->Find<Engine::Image>("NextBtn")->IsGrey(); };
  SettlementView::OpenFor(12);
  Step(2);
  EXPECT_TRUE(View()->NextTakesTouches());
  EXPECT_FALSE(grey());
  TapIn(View(), "VideoBtn");
  Wait(1.6);
  ASSERT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open);
  EXPECT_FALSE(View()->NextTakesTouches());
  EXPECT_TRUE(grey());
  Tap(Engine::Vector2(540, 200));  // taps the reward display away
  Step(3);
  ASSERT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open) << "still closing";
  EXPECT_TRUE(grey());
  TapIn(View(), "NextBtn");  // lost on the closing display, as it looks
  EXPECT_EQ(leaves, 0);
  int frames = 0;
  while (!View()->NextTakesTouches() && frames < 60) {
    Step();
    ++frames;
  }
  EXPECT_FALSE(grey());
  EXPECT_NE(UIMgr::GetState<CashRewardView>(), EViewState::Open);
  TapIn(View(), "NextBtn");
  Step();
  EXPECT_EQ(leaves, 1);
}

TEST_F(SettlementViewTest, NextPlansTheNextLevelAndHandsOverTheFinishedOne) {
  ASSERT_TRUE(DevHost::Host::SetSetting("interstitial.mode", "auto", nullptr));
  PlayerPrefsMgr::Instance().SetIsCodeInvited(true);  // cash mode
  const struct {
    TaskRewardType paid;
    std::int64_t remainingAfter;
  } cases[] = {
      {TaskRewardType::Cash, 9},    // the finished level used one cash draw
      {TaskRewardType::Point, 10},  // a point level leaves the cash draws alone
  };
  for (const auto& c : cases) {
    GameModel& model = GameModel::Instance();
    PlayerPrefsMgr::Instance().SetLevelNumber(9);  // level 8 was the furthest
    model.CashMode = {c.paid, c.paid};
    model.RemainingCashLottery = 10;
    model.bonusCfg = LotteryCfg{};
    PlanRewardType handedMode;
    int handedLevel = 0;
    SettlementView::OnLeave() = [&](const PlanRewardType& mode, std::int32_t level) {
      handedMode = mode;
      handedLevel = level;
    };
    SettlementView::OpenFor(8);
    Wait(0.3);
    TapIn(View(), "NextBtn");
    Wait(0.2);
    EXPECT_EQ(UIMgr::GetState<SettlementView>(), EViewState::Close);
    EXPECT_EQ(handedLevel, 8);
    EXPECT_EQ(handedMode.realType, c.paid);
    EXPECT_EQ(model.RemainingCashLottery, c.remainingAfter);
    // Level 9 is an odd level of the first hundred: cash while draws are left.
    EXPECT_EQ(model.CashMode.realType, TaskRewardType::Cash);
    EXPECT_TRUE(model.CashMode == PlanLevelReward(9, c.remainingAfter));
    EXPECT_FALSE(model.bonusCfg.has_value());
    Wait(1.5);  // the interstitial closes by itself
  }
  // Level 9 was asked for: without a level manager in this scene it is refused, logged.
  EXPECT_TRUE(Logged("[GameControl] StartLevel | no level manager in the scene"));
  EXPECT_TRUE(Logged("播放插屏广告"));
}

}  // namespace
}  // namespace Tessera
