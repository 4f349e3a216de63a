// The two limited-time dialogs over the desktop host: the challenge counts the hour down
// and closes when it is over (at once when opened after it); the won prize is offered
// once and pays through either button, a second tap pays nothing more, and with no
// prize row left the player is told "No reward!".
#include <gtest/gtest.h>

#include <string>

#include "devhost/DevHost.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/TimeMgr.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/limit/LimitRetrieveDialog.h"
#include "rewards/limit/LimitRewardDialog.h"
#include "rewards/limit/LimitRewardModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryModel.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

constexpr int LIMIT_PRIZE_GROUP = 401;

class LimitDialogTest : public ViewHarness {
 protected:
  void SetUp() override {
    StageToPlatform::Reset();
    ViewHarness::SetUp();
    m_player.Use();
    ASSERT_TRUE(DevHost::Host::Start(QUILLET_SOURCE_DIR "/content/Host/devhost.json", m_dir.Path()));
    LotteryCfgTable::Instance().LoadABCfg();  // the host's rows: the prize is group 401, cash 3.00
    LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
    lucky.SetCurrency("$");
    lucky.CurrencyRate = 1.f;
    TimeMgr::Instance().SyncTime(DateTime::Now());
  }
  void TearDown() override {
    DevHost::Host::Stop();
    ViewHarness::TearDown();
    StageToPlatform::Reset();
  }
  static PlayerPrefsMgr& Prefs() { return PlayerPrefsMgr::Instance(); }
  template <class T>
  static std::string TextOf(const char* path) {
    auto* text = UIMgr::GetView<T>()->template Find<Engine::Text>(path);
    return text ? text->GetText() : std::string("<none>");
  }
  template <class T>
  void TapPart(const char* path) {
    Tap(CenterOf(UIMgr::GetView<T>()->Find(path)));
    Step();
  }
  int PrizeDraws() { return Prefs().GetInt(LotteryModel::TimesLastKey(LIMIT_PRIZE_GROUP)); }
  void Keep(const std::string& name) {
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(Screenshot(file));
    PngProbe::Keep(file, name);
  }
  int CountEvents(const std::string& operation, const std::string& entrance) const {
    int n = 0;
    for (const AnalyticsEvent& e : Events()) n += e.operation == operation && e.entrance == entrance;
    return n;
  }

  TempDir m_dir;
  PlayerDataFolder m_player;
};

TEST_F(LimitDialogTest, TheChallengeCountsTheHourDownAndClosesWhenItIsOver) {
  ASSERT_TRUE(LimitRewardDialog::StartIfDue(true, true, 2));
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<LimitRewardDialog>(), EViewState::Open);
  EXPECT_EQ(TextOf<LimitRewardDialog>("Panel/Reward/icon_money/Text"), "$ 3.00");
  const std::string shown = TextOf<LimitRewardDialog>("Panel/Content/TimeBg/TimeText");
  EXPECT_EQ(shown.substr(0, 7), "00:59:5") << shown;  // a moment into the hour
  Keep("limit-challenge.png");
  // Started once only; "CloseButton" closes it.
  EXPECT_FALSE(LimitRewardDialog::StartIfDue(true, true, 3));
  TapPart<LimitRewardDialog>("Panel/CloseButton");
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<LimitRewardDialog>(), EViewState::Close);

  struct Case {
    double secondsAgo;  // the challenge started this long ago
    double wait;        // then the dialog is open this long
    EViewState after;
  } cases[] = {{3590, 1.0, EViewState::Open}, {3599, 2.0, EViewState::Close}, {3700, 0.5, EViewState::Close}};
  for (const Case& c : cases) {
    Prefs().SetNewHandTaskStartTime(TimeMgr::Instance().NowTime().AddSeconds(-c.secondsAgo));
    UIMgr::GetView<LimitRewardDialog>()->Open();
    Wait(c.wait);
    EXPECT_EQ(UIMgr::GetState<LimitRewardDialog>(), c.after) << c.secondsAgo;
    UIMgr::GetView<LimitRewardDialog>()->Close();
    Wait(0.5);
  }
}

TEST_F(LimitDialogTest, TheWonPrizeIsOfferedOnceAndPaysThroughEitherButton) {
  struct Case {
    const char* button;
    const char* entrance;
  } cases[] = {{"Panel/ClaimBtn", "claim"}, {"Panel/CloseButton", "close"}};
  for (const Case& c : cases) {
    // A player of their own: fresh counters here and at the host.
    TempDir hostData;
    DevHost::Host::Stop();
    ASSERT_TRUE(DevHost::Host::Start(QUILLET_SOURCE_DIR "/content/Host/devhost.json", hostData.Path()));
    PlayerDataFolder player;
    player.Use();
    Prefs().SetIsLimitAchieved(true);
    int next = 0;
    ASSERT_TRUE(LimitRetrieveDialog::TryOpen([&] { ++next; })) << c.button;
    Wait(0.5);
    EXPECT_EQ(TextOf<LimitRetrieveDialog>("Panel/Reward/icon_money/Text"), "$ 3.00");
    if (c.entrance == std::string("claim")) Keep("limit-prize.png");
    EXPECT_EQ(next, 0);
    TapPart<LimitRetrieveDialog>(c.button);
    TapPart<LimitRetrieveDialog>(c.button);  // while it shrinks
    Wait(0.5);
    EXPECT_EQ(UIMgr::GetState<LimitRetrieveDialog>(), EViewState::Close) << c.button;
    EXPECT_EQ(next, 1) << c.button;
    EXPECT_EQ(PrizeDraws(), 1) << c.button;
    EXPECT_EQ(CountEvents("puzzle_limited_click", c.entrance), 1) << c.button;
    // Offered once: the next level's chain goes straight on.
    EXPECT_FALSE(LimitRetrieveDialog::TryOpen([&] { ++next; }));
    EXPECT_EQ(next, 2);
  }
  EXPECT_EQ(CountEvents("puzzle_limited_completed", "completed"), 2);
}

TEST_F(LimitDialogTest, WithNoPrizeRowLeftThePlayerIsToldNoReward) {
  Prefs().SetIsLimitAchieved(true);
  for (const LotteryCfg& row : LimitRewardModel::Instance().GetLotteryList(TaskRewardType::Cash))
    Prefs().SetInt(LotteryModel::TimesLastKey(row.group), row.limitTimes);
  int next = 0;
  ASSERT_TRUE(LimitRetrieveDialog::TryOpen([&] { ++next; }));
  Wait(0.5);
  EXPECT_FALSE(UIMgr::GetView<LimitRetrieveDialog>()->Prize().has_value());
  TapPart<LimitRetrieveDialog>("Panel/ClaimBtn");
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<LimitRetrieveDialog>(), EViewState::Close);
  EXPECT_EQ(UIMgr::GetView<Toast>()->Message(), "No reward!");
  EXPECT_EQ(next, 1);
  EXPECT_EQ(PrizeDraws(), 1);  // as it was: nothing was drawn
}

}  // namespace
}  // namespace Tessera
