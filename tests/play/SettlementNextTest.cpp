// The settlement screen's next button over the game screen's bench: the finished level's
// chain opens the real settlement screen, and its next button starts the next level on a
// board that takes input.
#include <gtest/gtest.h>

#include <memory>

#include "app/Program.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "play/GameControl.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/GameView.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameManager.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/settlement/SettlementView.h"
#include "support/BoardDriver.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"

namespace Tessera {
namespace {

class SettlementNextTest : public UiHarness {
 protected:
  // The preference store is closed before the data path moves to this test's folder, and the
  // singletons are reset or reloaded after that, so values left by an earlier test don't decide
  // which level starts.
  void SetUp() override {
    UiHarness::SetUp();
    Desktop::RegisterAllTypes();
    Engine::PlayerPrefs::Close();
    Engine::Resources::SetPersistentDataPath(m_data.Path());
    PlayerPrefsMgr::ResetInstance();
    CurrencyModel::Instance().Reload();
    SwitchModel::Instance().Reset();
    m_host = FakeHost::Install();
    TimeMgr::Instance().SyncTime(DateTime::Now());
  }
  // Undoes the setup in reverse, with the harness last. The temporary folder is a member, so it
  // outlives this call.
  void TearDown() override {
    GameHelper::Reset();
    FakeHost::Uninstall();
    UiHarness::TearDown();
  }
  // Looks the view up on each call and dereferences it unchecked, so it may only be used once the
  // bench scene has loaded.
  static Blocks::GameArea& Board() { return *UIMgr::GetView<GameView>()->gameArea(); }

  std::shared_ptr<FakeHost> m_host;

 private:
  TempDir m_data;
};

TEST_F(SettlementNextTest, TheNextButtonStartsTheNextLevelOnABoardThatTakesInput) {
  ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate("GameLab"));
  Step(2);
  // Must follow the scene load, or the bench's handler would be the one left in place, and must
  // precede the solve, which triggers the finish.
  GameControl::InstallLevelFinish();  // in place of the bench's own
  TestSupport::BoardDriver driver(Board());
  driver.SolveActiveLevel();
  Step(60);
  // The stored level number has already moved on to 2 here, before the next button is pressed.
  EXPECT_EQ(PlayerPrefsMgr::Instance().LevelNumber(), 2);
  // A coin level shows its coins above the settlement screen first.
  if (UIMgr::GetState<CashRewardView>() == EViewState::Open) {
    Tap(Engine::Vector2(540, 300));
    Step(60);
  }
  ASSERT_EQ(UIMgr::GetState<SettlementView>(), EViewState::Open);

  // Only this tap starts level 2; the settlement screen must then be closed and the game model
  // moved on.
  Tap(CenterOf(UIMgr::GetView<SettlementView>()->Find("NextBtn")));
  Step(60);
  EXPECT_EQ(UIMgr::GetState<SettlementView>(), EViewState::Close);
  EXPECT_EQ(GameModel::Instance().LevelNumber, 2);
  const Blocks::LevelData& second = GameHelper::GetLevelContext(2).levelData;
  // Compares addresses, not contents: the board must point at the very level data held in the
  // context for level 2.
  ASSERT_EQ(Board().BoardLevel(), &second);
  EXPECT_EQ(Board().activeLevelData, &second);
  const auto anchor = second.Shapes().front().Anchor();
  // The driver made for the first level is used again, so the drag also shows that the board it
  // was given still responds. Shape 0's entry in the save data must then hold the anchor; a drop
  // that didn't register would leave it different.
  driver.DragShapeTo(0, anchor);
  ASSERT_NE(Blocks::GameManager::Instance()->ActiveLevelSaveData(), nullptr);
  EXPECT_EQ(Blocks::GameManager::Instance()->ActiveLevelSaveData()->placedCellPositions.front(), anchor);
}

}  // namespace
}  // namespace Tessera
