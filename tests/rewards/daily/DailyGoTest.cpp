// The "GO" buttons of the daily tasks screen: a coin-video task offers 20 coins for a
// video and stays for more; a level task starts the furthest level, planned as the
// level map plans it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Program.h"
#include "engine/gui/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/TimeMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/UIMgr.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/map/LevelItem.h"
#include "puzzle/GameManager.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/daily/DailyCustomControl.h"
#include "rewards/daily/DailyModel.h"
#include "rewards/daily/DailyTaskItem.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/daily/DailyTaskView.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryModel.h"
#include "rewards/settlement/CoinRewardDialog.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

// Drives the daily screen by taps and then reads the shared singletons to see what the tap did.
// SetUp fixes the clock, resets the switch, loads the lottery table and starts the task proxy; a
// test then opens the view and taps a row found by its task key. The video test answers the offer
// itself and compares coin balances, while the level test first calls LoadLevelManager, because it
// inspects the level the game manager has made active.
class DailyGoTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    m_player.Use();
    TimeMgr::Instance().SyncTime(*DateTime::FromParts(2026, 6, 1, 10, 0, 0));
    SwitchModel::Instance().Reset();
    DailyCustomControl::Instance();  // the game's option, with the real GO actions
    LotteryCfgTable::Instance().LoadABCfg("", ConfigMgr::Instance());
    DailyTaskProxy::Instance().OnInit();
  }
  void TearDown() override {
    GameHelper::Reset();
    ViewHarness::TearDown();
  }

  // The level manager of the main scene with its shipped bundles.
  void LoadLevelManager() {
    Desktop::RegisterAllTypes();
    // Links the levels instead of copying them. This overload throws if the link already exists,
    // so call the helper once per content root.
    std::filesystem::create_directory_symlink(QUILLET_SOURCE_DIR "/content/Levels",
                                              Engine::Resources::ContentRoot() + "/Levels");
    const auto main = nlohmann::json::parse(*Engine::Files::ReadAll(QUILLET_SOURCE_DIR "/content/Scenes/Main.json"));
    // A copy of the object list with shared ownership: the nodes passed to Build are references
    // into it, and it does not depend on main.
    auto doc = std::make_shared<const nlohmann::json>(main.at("objects"));
    for (const auto& node : *doc) {
      const std::string name = node.at("name");
      if (name != "SoundManager") Engine::NodeTree::Build(doc, node, nullptr, "test");
    }
    Step(1);
    ASSERT_NE(Blocks::GameManager::Instance(), nullptr);
  }
  void OpenDaily() {
    UIMgr::GetView<DailyTaskView>()->Open();
    Wait(0.5);
  }
  // Taps the button of the row that shows the task with that key.
  void TapGo(int key) {
    // Rows are searched by key because their position changes with the tasks' states.
    Engine::SceneObject* rows = UIMgr::GetView<DailyTaskView>()->Find("IPX/Content/ScrollView/Viewport/Content");
    for (int i = 0; i < rows->ChildCount(); ++i) {
      auto* item = rows->Child(i)->GetComponent<DailyTaskItem>();
      if (item && item->Cfg().key == key) {
        // Only a row still under way reads GO; on a waiting row the same button would claim the
        // prize. A failed assertion here leaves just this helper, and the test goes on.
        ASSERT_EQ(rows->Child(i)->Find("ConfirmedBtn/Text")->GetComponent<Engine::Text>()->GetText(), "GO");
        Tap(CenterOf(rows->Child(i)->Find("ConfirmedBtn")));
        Wait(0.5);
        return;
      }
    }
    FAIL() << "no row for task " << key;
  }

  PlayerDataFolder m_player;
};

TEST_F(DailyGoTest, AVideoTaskOffersTwentyCoinsAndStaysOpenForAnotherVideo) {
  OpenDaily();
  TapGo(2);  // "Watch 1 coin video"
  ASSERT_EQ(UIMgr::GetState<CoinRewardDialog>(), EViewState::Open);
  CoinRewardDialog* offer = UIMgr::GetView<CoinRewardDialog>();
  EXPECT_EQ(offer->Find("Panel/Desc")->GetComponent<Engine::Text>()->GetText(), CoinRewardDialog::OfferText(20));
  // Read before the answer, so the check is on the gain and holds for any starting balance.
  const int coins = CurrencyModel::Instance().Coin();
  // Calls the answer handler directly, so no video has to play.
  offer->OnVideoAnswer("1");
  Wait(0.5);
  EXPECT_EQ(CurrencyModel::Instance().Coin(), coins + 20);
  EXPECT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open);
  // The offer must still be open although the prize view has opened too.
  EXPECT_EQ(UIMgr::GetState<CoinRewardDialog>(), EViewState::Open);
  for (const DailyTaskCfg& row : DailyModel::Instance().taskList())
    if (row.key == 2) {
      EXPECT_EQ(DailyModel::Instance().GetStateByTaskCfg(row)->completed, 1);
    }
}

TEST_F(DailyGoTest, ALevelTaskStartsTheFurthestLevelWithTheMapsPlan) {
  LoadLevelManager();
  for (const bool cash : {false, true}) {
    SCOPED_TRACE(cash ? "cash mode" : "coin mode");
    // The cash pass builds {"switch": "1", "open_when": 6, "show_interval": 6}; the coin pass
    // differs only in "0".
    SwitchModel::Instance().LoadTreasureData(std::string(R"({"switch": ")") + (cash ? "1" : "0") +
                                             R"(", "open_when": 6, "show_interval": 6})");
    // Each mode gets its own level, so the second pass cannot succeed on the level left by the
    // first.
    PlayerPrefsMgr::Instance().SetLevelNumber(cash ? 9 : 7);
    const int furthest = PlayerPrefsMgr::Instance().LevelNumber();
    // The map captured fewer draws than there are now: the plan follows the map's figure.
    LevelItem::RemainingCashLottery = cash ? 0 : 5;
    OpenDaily();
    TapGo(1);  // "Complete 3 levels"
    GameModel& model = GameModel::Instance();
    EXPECT_EQ(model.LevelNumber, furthest);
    const Blocks::LevelData* active = Blocks::GameManager::Instance()->ActiveLevelData();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Id(), GameHelper::GetLevelContext(furthest).levelData.Id());
    const LotteryModel& lottery = LotteryModel::Instance();
    const std::int64_t remaining = lottery.RemainingLottery(lottery.GetLotteryList(TaskRewardType::Cash));
    // The model takes the current count even though the plan used the captured one: in the cash
    // pass the map holds 0 while this is above 0.
    EXPECT_EQ(model.RemainingCashLottery, remaining);
    const PlanRewardType plan = LevelItem::GetRewardPlan(furthest, LevelItem::RemainingCashLottery);
    EXPECT_EQ(model.CashMode.realType, plan.realType);
    EXPECT_EQ(model.CashMode.hintType, plan.hintType);
    if (!cash) {
      // Coins are planned even though the map's figure of 5 says cash draws are left.
      EXPECT_EQ(model.CashMode.realType, TaskRewardType::Coin);
    } else {
      // Planned with the draws left now the level would pay cash: the map's figure decides.
      ASSERT_GT(remaining, 0);
      EXPECT_EQ(LevelItem::GetRewardPlan(furthest, remaining).realType, TaskRewardType::Cash);
      EXPECT_EQ(model.CashMode.realType, TaskRewardType::Point);
    }
  }
}

}  // namespace
}  // namespace Tessera
