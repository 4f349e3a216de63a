// The game screen over the game screen's bench scene: the real view manager, level
// manager, board and coin dialogs, driven by taps on the view's own buttons.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "engine/gui/LayoutGroups.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "framework/views/ViewHooks.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/GameView.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameManager.h"
#include "puzzle/Tile.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/limit/LimitRewardDialog.h"
#include "rewards/settlement/CoinRewardDialog.h"
#include "screens/settings/SettingView.h"
#include "support/BoardDriver.h"
#include "support/FakeHost.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"
#include "ui/text/TimerText.h"

namespace Tessera {
namespace {

using Blocks::GameArea;
using Blocks::GameManager;
using Event = std::pair<std::string, std::string>;

class GameViewTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    Desktop::RegisterAllTypes();
    // The store keeps its file open: close it so this test reads its own fresh folder.
    Engine::PlayerPrefs::Close();
    Engine::Resources::SetPersistentDataPath(m_data.Path());
    PlayerPrefsMgr::ResetInstance();
    CurrencyModel::Instance().Reload();
    SwitchModel::Instance().Reset();
    m_host = FakeHost::Install();
    // The bench syncs the clock with the device's when it starts; challenges set up
    // before that are timed on the same clock.
    TimeMgr::Instance().SyncTime(DateTime::Now());
    Analytics::SetSink(
        [this](const std::string& op, const std::string& entrance, const std::string&, const std::string&) {
          if (op == "puzzle_game_click") clicks.emplace_back(op, entrance);
        });
  }
  void TearDown() override {
    ViewHooks::Reset();
    Analytics::SetSink(nullptr);
    GameHelper::Reset();
    FakeHost::Uninstall();
    UiHarness::TearDown();
  }

  // Loads the bench: it starts the furthest level on the game screen.
  void Play() {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate("GameLab"));
    Step(2);
    ASSERT_EQ(UIMgr::GetState<GameView>(), EViewState::Open);
    ASSERT_NE(Board().BoardLevel(), nullptr);
    driver = std::make_unique<TestSupport::BoardDriver>(Board());
  }
  static GameView& View() { return *UIMgr::GetView<GameView>(); }
  static GameArea& Board() { return *View().gameArea(); }
  static GameManager& Manager() { return *GameManager::Instance(); }
  static Engine::SceneObject* Node(const char* path) { return View().GetSceneObject()->Find(path); }
  static std::string Shown(const char* path) {
    Engine::SceneObject* o = Node(path);
    Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
    return text ? std::string(text->GetText()) : std::string();
  }
  static bool Visible(const char* path) {
    Engine::SceneObject* o = Node(path);
    return o && o->ActiveInHierarchy();
  }
  void TapNode(const char* path) {
    Engine::SceneObject* o = Node(path);
    ASSERT_NE(o, nullptr) << path;
    Tap(CenterOf(o));
    Step(1);
  }
  // The active level's record as the save file holds it now (empty when it has none).
  static nlohmann::ordered_json SavedRecord() {
    const auto text = Engine::Files::ReadAll(SaveManager::SaveFilePath());
    const auto saved = text ? SaveManager::ParseSaveText(SaveManager::Scramble(*text)) : std::nullopt;
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    if (!saved) return record;
    const std::string id = Manager().ActiveLevelData()->Id();
    for (const auto& level : (*saved)["game"]["level_save_datas"])
      if (level.value("id", "") == id) record = level["data"];
    return record;
  }
  static std::vector<int> Hints() { return Manager().ActiveLevelSaveData()->hintsPlaced; }
  static int PlacedCount() {
    const auto& placed = Manager().ActiveLevelSaveData()->placedCellPositions;
    return static_cast<int>(
        std::count_if(placed.begin(), placed.end(), [](const auto& p) { return p.has_value(); }));
  }
  static void SetChallenge(bool running, double secondsLeft) {
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    prefs.SetIsInLimitPhase(running);
    prefs.SetNewHandTaskStartTime(TimeMgr::Instance().NowTime().AddSeconds(secondsLeft - 3600.0));
  }

  std::shared_ptr<FakeHost> m_host;
  std::unique_ptr<TestSupport::BoardDriver> driver;
  std::vector<Event> clicks;

 private:
  TempDir m_data;
};

const Event HINT_CLICK{"puzzle_game_click", "hint"};

TEST_F(GameViewTest, AHintIsPaidWithTenCoinsOrThroughTheCoinVideo) {
  const struct {
    const char* name;
    int coins;
    const char* video;  // the host's answer to the coin video; null: no offer expected
    bool otherLevel;    // another level starts before the display is closed
    bool dismissDisplay;
    int coinsAfter;
    bool hinted;
  } cases[] = {
      {"ten coins pay at once", 10, nullptr, false, false, 0, true},
      {"nine coins: video watched, display closed", 9, "1", false, true, 19, true},
      {"nine coins: video watched, display still open", 9, "1", false, false, 29, false},
      {"nine coins: video failed", 9, "0", false, false, 9, false},
      {"nine coins: the hint was for a level no longer played", 9, "1", true, true, 29, false},
  };
  Play();
  const LevelContext& first = GameHelper::GetLevelContext(1);
  const LevelContext& second = GameHelper::GetLevelContext(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Manager().StartLevel(first.packInfo, first.levelData));
    Step(1);
    Manager().ResetActiveLevel();
    Manager().ActiveLevelSaveData()->hintsPlaced.clear();
    View().SetupGameArea();
    CurrencyModel::Instance().SetCoin(c.coins);
    clicks.clear();

    TapNode("GameUIArea/BtnLayout/Hint");
    EXPECT_EQ(clicks, std::vector<Event>{HINT_CLICK});
    EXPECT_EQ(UIMgr::GetState<CoinRewardDialog>() == EViewState::Open, c.video != nullptr);
    if (c.video) {
      UIMgr::GetView<CoinRewardDialog>()->OnVideoAnswer(c.video);
      Step(40);  // the offer closes (or a toast tells of the failure)
      if (c.otherLevel) {
        ASSERT_TRUE(Manager().StartLevel(second.packInfo, second.levelData));
        Step(1);
      }
      if (c.dismissDisplay) {
        ASSERT_EQ(UIMgr::GetState<CashRewardView>(), EViewState::Open);
        Tap(CenterOf(UIMgr::GetView<CashRewardView>()->GetSceneObject()->Find("Panel/Mask")));
        Step(40);
      }
    }
    EXPECT_EQ(CurrencyModel::Instance().Coin(), c.coinsAfter);
    EXPECT_EQ(Shown("TopBar/Coin/Text"), std::to_string(c.coinsAfter));
    EXPECT_EQ(Hints().size(), c.hinted ? 1u : 0u);
    EXPECT_EQ(Board().hintShapeObjects.size(), c.hinted ? 1u : 0u);
    UIMgr::GetView<CashRewardView>()->Close();
    UIMgr::GetView<CoinRewardDialog>()->Close();
    Step(40);
  }
}

TEST_F(GameViewTest, TheHintButtonWithNoHintLeftOnlyReportsTheClick) {
  Play();
  const auto& shapes = Manager().ActiveLevelData()->Shapes();
  for (const auto& shape : shapes) Manager().ActiveLevelSaveData()->hintsPlaced.push_back(shape.index);
  CurrencyModel::Instance().SetCoin(5);
  TapNode("GameUIArea/BtnLayout/Hint");
  EXPECT_EQ(clicks, std::vector<Event>{HINT_CLICK});
  EXPECT_EQ(CurrencyModel::Instance().Coin(), 5);
  EXPECT_EQ(UIMgr::GetState<CoinRewardDialog>(), EViewState::None);
  EXPECT_EQ(Hints().size(), shapes.size());
}

TEST_F(GameViewTest, RestartPutsEveryShapeBackInTheTrayAndKeepsTheBoughtHint) {
  Play();
  CurrencyModel::Instance().SetCoin(100);
  TapNode("GameUIArea/BtnLayout/Hint");
  ASSERT_EQ(Hints().size(), 1u);
  const auto& shapes = Manager().ActiveLevelData()->Shapes();
  driver->DragShapeTo(0, shapes[0].Anchor());
  driver->DragShapeTo(1, shapes[1].Anchor());
  ASSERT_EQ(PlacedCount(), 2);
  ASSERT_TRUE(Board().shapeObjects[0]->isOnGrid);
  clicks.clear();

  TapNode("GameUIArea/BtnLayout/Refresh");
  EXPECT_EQ(clicks, (std::vector<Event>{{"puzzle_game_click", "refresh"}}));
  EXPECT_EQ(PlacedCount(), 0);
  for (const auto& shape : Board().shapeObjects) EXPECT_FALSE(shape->isOnGrid);
  EXPECT_EQ(Hints().size(), 1u);
  EXPECT_EQ(Board().hintShapeObjects.size(), 1u);
  // The rebuilt board still plays: the level can be finished after the restart.
  driver->SolveActiveLevel();
  EXPECT_TRUE(Manager().IsLevelCompleted(*Board().BoardLevel()));
}

TEST_F(GameViewTest, ABoughtHintIsOnDiskAtOnceAsTheCoinsAre) {
  // A game killed before it goes to the background must not keep the coins and lose
  // the hint: the save file holds the hint as soon as it is paid.
  Play();
  CurrencyModel::Instance().SetCoin(100);
  Engine::Files::Remove(SaveManager::SaveFilePath());
  TapNode("GameUIArea/BtnLayout/Hint");
  ASSERT_EQ(Hints().size(), 1u);
  const auto record = SavedRecord();
  EXPECT_EQ(record["hints_placed"], nlohmann::ordered_json::array({Hints()[0]})) << record.dump();
}

TEST_F(GameViewTest, OnlyTheDropOfAPieceWritesTheSaveFile) {
  // A drag moves the piece every frame but changes nothing until it is dropped: those
  // frames, and the quiet frames after the drop, must not touch the disk.
  Play();
  const auto& shapes = Manager().ActiveLevelData()->Shapes();
  const std::string path = SaveManager::SaveFilePath();
  Engine::Files::Remove(path);
  driver->PressAndDragAnchorTo(driver->TraySlot(1), driver->Cell(shapes[0].Anchor()));
  driver->MoveAnchorTo(driver->Cell(shapes[1].Anchor()));
  Step(5);
  EXPECT_FALSE(Engine::Files::Exists(path)) << "written while the piece was still held";
  driver->Release();
  std::string placed;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const CellPos at = shapes[1].Anchor();
    placed += (i ? "," : "") + (i == 1 ? std::to_string(at.x) + "," + std::to_string(at.y) : "-1,-1");
  }
  EXPECT_EQ(SavedRecord().value("placed_cell_positions", ""), placed);
  Engine::Files::Remove(path);
  Step(30);
  EXPECT_FALSE(Engine::Files::Exists(path)) << "frames without a change wrote the file";
}

TEST_F(GameViewTest, APieceDroppedBeforeTheGameIsKilledIsOnItsCellInTheNextRun) {
  // Killed without going to the background (SIGKILL: no pause, no save on the way out),
  // as a phone kills a game: the next run must show the board as the player left it.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child plays, drops shape 0 on its own cell, tells the parent ('y', or 'n' when
    // it could not) and waits to be killed; it never returns into the test.
    close(pipeFds[0]);
    char dropped = 'n';
    Play();
    if (!HasFatalFailure()) {
      driver->DragShapeTo(0, Manager().ActiveLevelData()->Shapes()[0].Anchor());
      if (Board().shapeObjects[0]->isOnGrid) dropped = 'y';
    }
    if (write(pipeFds[1], &dropped, 1) != 1) _exit(4);
    for (int i = 0; i < 300; ++i) usleep(100 * 1000);  // never outlive the test
    _exit(5);
  }
  close(pipeFds[1]);
  char placed = 0;
  const bool told = read(pipeFds[0], &placed, 1) == 1;
  close(pipeFds[0]);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(told) << "the child ended before it dropped the piece, status " << status;
  ASSERT_EQ(placed, 'y') << "the child could not drop the piece";
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own, status " << status;

  Play();
  const auto& shapes = Manager().ActiveLevelData()->Shapes();
  ASSERT_GT(shapes.size(), 1u);
  EXPECT_EQ(Manager().ActiveLevelSaveData()->placedCellPositions[0], shapes[0].Anchor());
  for (std::size_t i = 0; i < shapes.size(); ++i) EXPECT_EQ(Board().shapeObjects[i]->isOnGrid, i == 0) << i;
  const Engine::Vector2 drawn = driver->ScreenOf(Board().shapeObjects[0]->tiles[0]->RectT());
  const Engine::Vector2 cell = driver->Cell(shapes[0].Anchor());
  EXPECT_NEAR(drawn.x, cell.x, 1.f);
  EXPECT_NEAR(drawn.y, cell.y, 1.f);
}

TEST_F(GameViewTest, PauseOpensTheSettingsInTheirInGameForm) {
  Play();
  TapNode("GameUIArea/BtnLayout/Pause");
  ASSERT_EQ(UIMgr::GetState<SettingView>(), EViewState::Open);
  EXPECT_TRUE(UIMgr::GetView<SettingView>()->InGame());
  EXPECT_EQ(clicks, (std::vector<Event>{{"puzzle_game_click", "pause"}}));
  EXPECT_EQ(UIMgr::GetState<GameView>(), EViewState::Open) << "the dialog lies over the level";
}

TEST_F(GameViewTest, TheBadgeCountsDownWhileTheChallengeRuns) {
  const struct {
    const char* name;
    bool cashMode, running;
    double secondsLeft;
    bool notice;  // a NewHandLimitUpdate after the show
    bool shown;
  } cases[] = {
      {"cash mode, running", true, true, 600, false, true},
      {"cash mode, hour over", true, true, 0, false, false},
      {"cash mode, not running", true, false, 600, false, false},
      {"no cash mode, running", false, true, 600, false, false},
      {"no cash mode, running, notice", false, true, 600, true, true},
  };
  Play();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefsMgr::Instance().SetIsCodeInvited(c.cashMode);
    SetChallenge(c.running, c.secondsLeft);
    View().Close();
    View().Open();
    if (c.notice) GameModel::Instance().UpdateNewHandLimit();
    Step(1);
    EXPECT_EQ(Visible("LimitBlock"), c.shown);
    EXPECT_EQ(Visible("TopBar/Cash"), c.cashMode);
    EXPECT_EQ(Visible("TopBar/Point"), c.cashMode);
    if (c.shown) {
      EXPECT_TRUE(View().LimitTimer()->IsRunning());
      EXPECT_NEAR(View().LimitTimer()->timeValue, c.secondsLeft, 2.0);
    }
  }
}

TEST_F(GameViewTest, TheBadgeHidesWhenItsCountdownEndsAndOpensTheChallenge) {
  PlayerPrefsMgr::Instance().SetIsCodeInvited(true);
  // Ten seconds, not fewer: the start time is stored to the whole second, and starting the
  // level takes frames, so a shorter challenge could end before the first look.
  SetChallenge(true, 10);
  Play();
  ASSERT_TRUE(Visible("LimitBlock"));
  EXPECT_EQ(Shown("LimitBlock/TimeBg/Text").substr(0, 6), "00:00:");
  TapNode("LimitBlock");
  EXPECT_EQ(UIMgr::GetState<LimitRewardDialog>(), EViewState::Open);
  EXPECT_EQ(clicks, (std::vector<Event>{{"puzzle_game_click", "limited"}}));
  Step(60 * 11);
  EXPECT_FALSE(Visible("LimitBlock"));
  EXPECT_FALSE(View().LimitTimer()->IsRunning());
}

TEST_F(GameViewTest, TheBarFollowsTheModelsItShows) {
  PlayerPrefsMgr::Instance().SetIsCodeInvited(true);
  LuckyLotteryModel::Instance().m_currency = "€";
  Play();
  LuckyLotteryModel::Instance().SetCash(12.5f);
  LuckyLotteryModel::Instance().SetPoint(340);
  CurrencyModel::Instance().SetCoin(77);
  EXPECT_EQ(Shown("TopBar/Cash/Text"), "€12.50");
  EXPECT_EQ(Shown("TopBar/Point/Text"), "340");
  EXPECT_EQ(Shown("TopBar/Coin/Text"), "77");
  EXPECT_EQ(Shown("GameUIArea/BtnLayout/Hint/Tip/Text"), "10");

  // Without cash mode the cash and point notices are ignored.
  PlayerPrefsMgr::Instance().SetIsCodeInvited(false);
  View().Close();
  View().Open();
  LuckyLotteryModel::Instance().SetCash(1.f);
  LuckyLotteryModel::Instance().SetPoint(1);
  CurrencyModel::Instance().SetCoin(78);
  EXPECT_EQ(Shown("TopBar/Cash/Text"), "€12.50");
  EXPECT_EQ(Shown("TopBar/Point/Text"), "340");
  EXPECT_EQ(Shown("TopBar/Coin/Text"), "78");

  // The bar's buttons: the coin offer, the host's account page.
  View().Close();
  View().Open();
  PlayerPrefsMgr::Instance().SetIsCodeInvited(true);
  View().Close();
  View().Open();
  Step(1);
  clicks.clear();
  TapNode("TopBar/Coin");
  EXPECT_EQ(UIMgr::GetState<CoinRewardDialog>(), EViewState::Open);
  UIMgr::GetView<CoinRewardDialog>()->Close();
  Step(40);
  TapNode("TopBar/Cash");
  TapNode("TopBar/Point");
  EXPECT_EQ(m_host->CountOf("OpenDetail"), 2) << testing::PrintToString(m_host->Methods());
  EXPECT_EQ(clicks, (std::vector<Event>{{"puzzle_game_click", "coin"},
                                        {"puzzle_game_click", "cash"},
                                        {"puzzle_game_click", "token"}}));
}

TEST_F(GameViewTest, OnANotchedPhoneTheBarAndBadgeMoveDownAndThePlayAreaShrinks) {
  ViewHooks::SetIphoneXQuery([] { return true; });
  Play();
  EXPECT_EQ(Node("TopBar")->Rect().AnchoredPosition().y, -24.f - 100.f);
  EXPECT_EQ(Node("LimitBlock")->Rect().AnchoredPosition().y, -245.f - 100.f);
  EXPECT_EQ(Node("GameUIArea")->Rect().OffsetMax().y, -150.f - 100.f);
  EXPECT_EQ(Node("GameUIArea")->Rect().OffsetMin().y, 220.f) << "the banner keeps its room";
}

// Mid-level with cash mode and a running challenge; kept as docs/screenshots/game-screen.png
// when QUILLET_SCREENSHOT_DIR is set.
TEST_F(GameViewTest, ScreenshotMidLevel) {
  PlayerPrefsMgr::Instance().SetIsCodeInvited(true);
  PlayerPrefsMgr::Instance().SetLevelNumber(3);
  LuckyLotteryModel::Instance().m_currency = "$";
  LuckyLotteryModel::Instance().SetCash(12.5f);
  LuckyLotteryModel::Instance().SetPoint(340);
  Play();
  SetChallenge(true, 2712);
  GameModel::Instance().UpdateNewHandLimit();
  Manager().SetRandomSeed(7);
  TapNode("GameUIArea/BtnLayout/Hint");
  const auto& shapes = Manager().ActiveLevelData()->Shapes();
  driver->DragShapeTo(0, shapes[0].Anchor());
  driver->DragShapeTo(2, shapes[2].Anchor());
  Step(20);
  TempDir dir;
  const std::string file = dir.File("game-screen.png");
  ASSERT_TRUE(Screenshot(file));
  PngProbe::Keep(file, "game-screen.png");
  PngProbe shot(file);
  ASSERT_TRUE(shot.Ok());
  // The tray ends above the banner strip: the strip's height stays background.
  Engine::Vector2 corners[4];
  Board().shapesContainer->Owner()->Rect().GetWorldCorners(corners);
  EXPECT_GE(corners[0].y, 150.f);
  const Rgb badge = shot.At(static_cast<int>(CenterOf(Node("LimitBlock")).x),
                            static_cast<int>(CenterOf(Node("LimitBlock")).y) + 60);
  EXPECT_GT(badge.r, 180) << "the badge is drawn in pink";
}

}  // namespace
}  // namespace Tessera
