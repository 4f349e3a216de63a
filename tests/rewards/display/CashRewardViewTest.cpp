// The reward display for cash, points and coins: the picture and text of each, the
// cash at the rate of game entry, and closing it runs the caller's callback once.
#include <gtest/gtest.h>

#include <array>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/views/UIMgr.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/CurrencyControl.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/daily/DailyCustomControl.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/settlement/CoinRewardDialog.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

class CashRewardViewTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    m_player.Use();
  }
  static CashRewardView* View() { return UIMgr::GetView<CashRewardView>(); }
  static std::string Shown() { return View()->Find<Engine::Text>("Panel/Reward/icon_money/Text")->GetText(); }
  static std::string Picture() {
    return View()->Find<Engine::Image>("Panel/Reward/icon_money")->SpriteReference();
  }
  static LotteryCfg Prize(TaskRewardType type, int cash) {
    LotteryCfg cfg;
    cfg.rewardType = ToInt(type);
    cfg.cash = cash;
    return cfg;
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

TEST_F(CashRewardViewTest, EachPrizeTypeHasItsPictureAndText) {
  LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  lucky.SetCurrency("EUR");
  lucky.CurrencyRate = 2.f;
  DailyCustomControl::Instance();  // takes the currency and rate of game entry
  lucky.CurrencyRate = 5.f;        // the host's rate changed since
  int closed = 0;
  View()->Open(Prize(TaskRewardType::Cash, 150), [&] { ++closed; });
  Wait(0.5);
  EXPECT_EQ(Shown(), "EUR 3.00");
  EXPECT_EQ(Picture(), "Settlement/cash");
  PngProbe cash(Shot("reward-cash.png"));
  Tap(Engine::Vector2(540, 300));
  Wait(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Close);

  View()->Open(Prize(TaskRewardType::Point, 30), {});
  Wait(0.5);
  EXPECT_EQ(Shown(), "30");
  EXPECT_EQ(Picture(), "Settlement/integration");
  PngProbe points(Shot("reward-points.png"));
  Tap(Engine::Vector2(540, 300));
  Wait(0.5);
  EXPECT_EQ(closed, 1);  // the first callback ran once only

  ASSERT_TRUE(cash.Ok() && points.Ok());
  // The two pictures differ where the prize is drawn.
  EXPECT_GT(points.CountDifferent(cash, 390, 900, 690, 1200), 5000);
}

TEST_F(CashRewardViewTest, ACoinRewardIsAddedAtOnceAndShown) {
  const int before = CurrencyModel::Instance().Coin();
  bool closed = false;
  CurrencyControl::Instance().OpenCoinReward(20, [&] { closed = true; });
  EXPECT_EQ(CurrencyModel::Instance().Coin(), before + 20);
  Wait(0.5);
  EXPECT_EQ(Shown(), "20");
  EXPECT_EQ(Picture(), "Settlement/coin");
  PngProbe coins(Shot("reward-coins.png"));
  ASSERT_TRUE(coins.Ok());
  EXPECT_FALSE(closed);
  Tap(Engine::Vector2(540, 300));
  Wait(0.5);
  EXPECT_TRUE(closed);
}

TEST_F(CashRewardViewTest, ItsShadeHidesTheDialogBelowIt) {
  View()->Open(Prize(TaskRewardType::Coin, 20), {});
  Wait(0.5);
  PngProbe alone(Shot("reward-alone.png"));
  Tap(Engine::Vector2(540, 300));
  Wait(0.5);

  CoinRewardDialog::OpenFor(20, {}, false);
  Wait(0.5);
  PngProbe offer(Shot("reward-offer-only.png"));
  View()->Open(Prize(TaskRewardType::Coin, 20), {});
  Wait(0.5);
  PngProbe over(Shot("reward-over-offer.png"));
  ASSERT_TRUE(alone.Ok() && offer.Ok() && over.Ok());
  // The offer's close button and panel corner, outside the spinning shine, must not
  // show through.
  for (const auto& box : {std::array<int, 4>{930, 1450, 1000, 1520}, std::array<int, 4>{95, 510, 180, 580}}) {
    EXPECT_GT(offer.CountDifferent(alone, box[0], box[1], box[2], box[3]), 1000) << box[1];
    EXPECT_EQ(over.CountDifferent(alone, box[0], box[1], box[2], box[3]), 0) << box[1];
  }
}

}  // namespace
}  // namespace Tessera
