// The chain's screens as the game shows them: offline at the end of a cash or point
// level, the real network tip opens with its close button, the settlement chain waits for
// it, and its two buttons decide whether the level's prize is drawn; a coin level pays
// its coins in the real reward display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Text.h"
#include "engine/host/HostObject.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "host/prompts/NetTipDialog.h"
#include "play/GameControl.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/RecordingScreens.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "support/FakeHost.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

// Joins the real game control and real dialogs with a recorder that logs the chain's steps. Finish
// starts the chain, the tests tap buttons in the real tip, and the log shows how far the chain has
// got.
class ChainViewsTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    m_player.Use();
    host = FakeHost::Install();
    // Three bundles of one level each, the fewest that give a level list, since GetAllLevel leaves
    // it empty for two.
    for (const char* name : {"A", "B", "C"}) {
      auto& bundle = bundles.emplace_back();
      bundle.bundleName = name;
      bundle.packInfos.emplace_back().levelFiles = {std::string("Levels/") + name + "/1"};
    }
    GameHelper::GetAllLevel(bundles);
    // The only row that can be drawn: 30 points, with no daily or total limit, so repeated cases
    // never use it up.
    LotteryCfg point;
    point.group = 3;
    point.rewardType = ToInt(TaskRewardType::Point);
    point.cash = 30;
    point.limitInDay = point.limitTimes = LotteryCfg::NO_LIMIT;
    LotteryCfgTable::Instance().gameLotteryList = {point};
    // The recorder still logs "tip" but opens the real NetTipDialog too, so the chain waits for a
    // button and not for a scripted answer.
    screens.realTip = true;
    GameControl::Instance().SetScreens(&screens);
    // The flag is read through its address on each query, so a test changes the network by
    // assigning to online.
    Engine::Network::SetReachabilityProvider([](void* flag) { return *static_cast<bool*>(flag); }, &online);
  }
  void TearDown() override {
    // Both the provider and the screens point at members of this fixture, so they are detached
    // before it is destroyed.
    Engine::Network::SetReachabilityProvider(nullptr, nullptr);
    GameControl::Instance().SetScreens(nullptr);
    GameHelper::Reset();
    FakeHost::Uninstall();
    ViewHarness::TearDown();
  }
  static bool TipButtonShown(const std::string& path) {
    Engine::SceneObject* button = UIMgr::GetView<NetTipDialog>()->Find(path);
    return button && button->ActiveInHierarchy();
  }

  // Sets the saved progress to n as well, so the level counts as new and not as a replay. The cfg
  // is cleared so that nothing drawn in an earlier case is left in it.
  static void Finish(int n, TaskRewardType real) {
    PlayerPrefsMgr::Instance().SetLevelNumber(n);
    GameModel::Instance().LevelNumber = n;
    GameModel::Instance().CashMode = {real, real};
    GameModel::Instance().cfg.reset();
    GameControl::Instance().OnLevelFinish();
  }

  std::shared_ptr<FakeHost> host;
  // The level list keeps pointers into these bundles, so they live as long as the fixture.
  std::vector<Blocks::BundleInfo> bundles;
  RecordingScreens screens;
  bool online = false;
  PlayerDataFolder m_player;
};

TEST_F(ChainViewsTest, TheRealTipHoldsTheChainAndItsButtonsDecideTheDraw) {
  // Both buttons let the settlement screen open; only submit goes back to the draw, which then
  // pays the 30 points.
  const struct {
    const char* button;
    std::vector<std::string> log;
  } cases[] = {{"Panel/exit", {"tip", "settlement 3"}},
               {"Panel/submit", {"tip", "settlement 3", "reward point 30"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    screens.log.clear();
    online = false;
    Finish(3, TaskRewardType::Point);
    Wait(0.5);
    ASSERT_EQ(UIMgr::GetState<NetTipDialog>(), EViewState::Open);
    ASSERT_TRUE(TipButtonShown("Panel/exit"));
    EXPECT_EQ(screens.log, std::vector<std::string>{"tip"});  // the chain waits

    // The network returns before either button is pressed. For submit this lets the retry succeed
    // without a second tip; for exit it shows that the button, and not the connection, gives up
    // the draw.
    online = true;
    Tap(CenterOf(UIMgr::GetView<NetTipDialog>()->Find(c.button)));
    Wait(0.5);
    EXPECT_EQ(UIMgr::GetState<NetTipDialog>(), EViewState::Close);
    EXPECT_EQ(screens.log, c.log);
  }
}

TEST_F(ChainViewsTest, ACoinLevelPaysFiveCoinsInTheRewardDisplayThenTheScratchCard) {
  // Takes the recorder away so that the real reward display opens.
  GameControl::Instance().SetScreens(nullptr);
  online = true;
  // With these settings the scratch card is due after level 3, the level finished below.
  SwitchModel::Instance().m_lottery = LotteryAb{true, 3, 6};
  CurrencyModel::Instance().SetCoin(40);
  Finish(3, TaskRewardType::Coin);
  Wait(0.5);
  // The coins, 40 plus 5, are already credited while the display is open. The same check at the
  // end shows that closing it does not pay them again.
  EXPECT_EQ(CurrencyModel::Instance().Coin(), 45);
  ASSERT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open);
  EXPECT_EQ(UIMgr::GetView<CashRewardView>()->Find<Engine::Text>("Panel/Reward/icon_money/Text")->GetText(),
            "5");
  EXPECT_EQ(host->CountOf("OpenScrollScene"), 0);  // not before the display closes
  Tap(Engine::Vector2(540, 300));
  Wait(0.5);
  EXPECT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Close);
  EXPECT_EQ(host->CountOf("OpenScrollScene"), 1);
  EXPECT_EQ(CurrencyModel::Instance().Coin(), 45);
}

}  // namespace
}  // namespace Tessera
