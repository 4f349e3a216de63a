// The coin offer: its text, a watched video paying the coins through the reward display
// (the hint's offer closes itself and runs its callback once the display closes, the
// coin buttons' offer stays for another video) and a failed video.
#include <gtest/gtest.h>

#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/settlement/CoinRewardDialog.h"
#include "rewards/settlement/SettlementFixture.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

class CoinRewardDialogTest : public SettlementFixture {
 protected:
  static CoinRewardDialog* View() { return UIMgr::GetView<CoinRewardDialog>(); }
};

TEST_F(CoinRewardDialogTest, AWatchedVideoPaysThroughTheDisplayAndClosesOnlyWhenAsked) {
  const struct {
    bool autoClose;
    bool withCallback;
  } cases[] = {
      {true, true},    // the game screen's hint offer
      {false, false},  // the coin buttons and the coin-video task
  };
  int round = 0;
  for (const auto& c : cases) {
    ++round;
    const int coins = CurrencyModel::Instance().Coin();
    int called = 0;
    CoinRewardDialog::OpenFor(20, c.withCallback ? std::function<void()>([&] { ++called; }) : nullptr,
                              c.autoClose);
    Wait(0.5);
    EXPECT_EQ(TextIn(View(), "Panel/Desc"), "GET <color=#FFF603>20</color> COINS FOR FREE !");
    if (round == 1) Shot("coin-offer.png");
    TapIn(View(), "Panel/VideoBtn");
    Wait(1.6);
    ASSERT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open) << round;
    EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + 20) << round;
    EXPECT_EQ(CoinVideosCounted(), round);
    EXPECT_EQ(UIMgr::GetState<CoinRewardDialog>(), c.autoClose ? EViewState::Close : EViewState::Open)
        << round;
    EXPECT_EQ(called, 0) << round;
    Tap(Engine::Vector2(540, 200));  // closes the reward display
    Wait(0.5);
    EXPECT_EQ(called, c.withCallback ? 1 : 0) << round;
    if (!c.autoClose) {
      TapIn(View(), "Panel/CloseButton");
      Wait(0.5);
      EXPECT_EQ(UIMgr::GetState<CoinRewardDialog>(), EViewState::Close);
    }
  }
  EXPECT_EQ(EntrancesOf("puzzle_video_click"), (std::vector<std::string>{"watch", "watch"}));
}

TEST_F(CoinRewardDialogTest, AFailedVideoShowsTheToastAndPaysNothing) {
  SetVideo(false);
  const int coins = CurrencyModel::Instance().Coin();
  int called = 0;
  CoinRewardDialog::OpenFor(
      20, [&] { ++called; }, true);
  Wait(0.5);
  TapIn(View(), "Panel/VideoBtn");
  Wait(1.6);
  EXPECT_EQ(UIMgr::GetState<Toast>(), EViewState::Open);
  EXPECT_NE(UIMgr::GetState<CashRewardView>(), EViewState::Open);
  EXPECT_EQ(UIMgr::GetState<CoinRewardDialog>(), EViewState::Open);
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins);
  EXPECT_EQ(CoinVideosCounted(), 0);
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace Tessera
