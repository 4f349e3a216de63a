// The chain's screens as the game shows them: offline at the end of a cash or point
// level, the real network tip opens with its close button, the settlement chain waits for
// it, and its two buttons decide whether the level's prize is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/HostObject.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "host/prompts/NetTipDialog.h"
#include "play/GameControl.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/RecordingScreens.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

class ChainViewsTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    m_player.Use();
    for (const char* name : {"A", "B", "C"}) {
      auto& bundle = bundles.emplace_back();
      bundle.bundleName = name;
      bundle.packInfos.emplace_back().levelFiles = {std::string("Levels/") + name + "/1"};
    }
    GameHelper::GetAllLevel(bundles);
    LotteryCfg point;
    point.group = 3;
    point.rewardType = ToInt(TaskRewardType::Point);
    point.cash = 30;
    point.limitInDay = point.limitTimes = LotteryCfg::NO_LIMIT;
    LotteryCfgTable::Instance().gameLotteryList = {point};
    screens.realTip = true;
    GameControl::Instance().SetScreens(&screens);
    Engine::Network::SetReachabilityProvider([](void* flag) { return *static_cast<bool*>(flag); }, &online);
  }
  void TearDown() override {
    Engine::Network::SetReachabilityProvider(nullptr, nullptr);
    GameControl::Instance().SetScreens(nullptr);
    GameHelper::Reset();
    ViewHarness::TearDown();
  }
  static bool TipButtonShown(const std::string& path) {
    Engine::SceneObject* button = UIMgr::GetView<NetTipDialog>()->Find(path);
    return button && button->ActiveInHierarchy();
  }

  std::vector<Blocks::BundleInfo> bundles;
  RecordingScreens screens;
  bool online = false;
  PlayerDataFolder m_player;
};

TEST_F(ChainViewsTest, TheRealTipHoldsTheChainAndItsButtonsDecideTheDraw) {
  const struct {
    const char* button;
    std::vector<std::string> log;
  } cases[] = {{"Panel/exit", {"tip", "settlement 3"}}, {"Panel/submit", {"tip", "settlement 3", "reward point 30"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    screens.log.clear();
    online = false;
    PlayerPrefsMgr::Instance().SetLevelNumber(3);
    GameModel::Instance().LevelNumber = 3;
    GameModel::Instance().CashMode = {TaskRewardType::Point, TaskRewardType::Point};
    GameModel::Instance().cfg.reset();
    GameControl::Instance().OnLevelFinish();
    Wait(0.5);
    ASSERT_EQ(UIMgr::GetState<NetTipDialog>(), EViewState::Open);
    ASSERT_TRUE(TipButtonShown("Panel/exit"));
    EXPECT_EQ(screens.log, std::vector<std::string>{"tip"});  // the chain waits

    online = true;
    Tap(CenterOf(UIMgr::GetView<NetTipDialog>()->Find(c.button)));
    Wait(0.5);
    EXPECT_EQ(UIMgr::GetState<NetTipDialog>(), EViewState::Close);
    EXPECT_EQ(screens.log, c.log);
  }
}

}  // namespace
}  // namespace Tessera
