// The level map through the real view and its template: the rows for the playable
// levels, the states and reward marks of the buttons in both modes, locating the current
// level, pressing finished, current and locked levels, the top bar's texts and controls,
// and the scenery that follows the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Image.h"
#include "engine/gui/Screen.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/map/LevelBlockItem.h"
#include "play/map/LevelItem.h"
#include "play/map/LevelMapCatalog.h"
#include "play/map/LevelView.h"
#include "play/map/ScrollBackground.h"
#include "puzzle/GameEventManager.h"
#include "puzzle/GameManager.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/settlement/CoinRewardDialog.h"
#include "screens/help/HelpView.h"
#include "screens/settings/SettingView.h"
#include "support/FakeHost.h"
#include "support/ViewHarness.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

namespace fs = std::filesystem;

// Heights in content units, stacked from the bottom up: the bottom padding, one cell for each row,
// then the top padding. Expected positions are worked out from them: 300 levels make 50 rows, so
// the content is 1480 + 50 * 1320 + 420 = 67900 high.
constexpr float CELL = 1320.f;
constexpr float BOTTOM_PADDING = 1480.f;
constexpr float TOP_PADDING = 420.f;

// Drives the map with models that the tests set directly. A test fills the list with Levels, sets
// the mode, the draws and the current level, and opens the view last, because the opening is what
// picks these values up. A row out of view may have no cell, so ShowRow comes before Cell or
// Button for rows further up.
class LevelViewTest : public ViewHarness {
 protected:
  void SetUp() override {
    ViewHarness::SetUp();
    m_player.Use();
    RegisterLevelMapTypes();
    host = FakeHost::Install();
    // The harness's content folder leaves the levels out; pressing a level loads one.
    const fs::path root = Engine::Resources::ContentRoot();
    fs::create_directory_symlink(fs::path(SourceContent()) / "Levels", root / "Levels");
    SwitchModel::Instance().Reset();
    LotteryCfgTable::Instance().gameLotteryList.clear();
    manager = Engine::SceneObject::Create("GameManager");
    manager->AddComponent<Blocks::GameEventManager>();
    manager->AddComponent<Blocks::GameManager>();
    Step(1);
  }
  void TearDown() override {
    GameHelper::Reset();
    FakeHost::Uninstall();
    ViewHarness::TearDown();
  }

  // A level list of `count` levels in three bundles, all real level files.
  void Levels(int count) {
    const std::vector<std::string> names = Engine::Resources::List("Levels/starter/p1");
    ASSERT_FALSE(names.empty());
    bundles.assign(3, {});
    for (int b = 0; b < 3; ++b) {
      bundles[b].bundleName = "B" + std::to_string(b);
      auto& pack = bundles[b].packInfos.emplace_back();
      pack.packId = "p" + std::to_string(b);
      // Deals the levels out in turn: of 11 levels, bundle 0 takes the indexes 0, 3, 6 and 9,
      // bundle 1 takes 1, 4, 7 and 10, and bundle 2 takes 2, 5 and 8. File names repeat once the
      // index passes the number of files, so a map of 100010 levels needs no extra files.
      for (int i = b; i < count; i += 3)
        pack.levelFiles.push_back("Levels/starter/p1/" + names[static_cast<std::size_t>(i) % names.size()]);
    }
    GameHelper::GetAllLevel(bundles);
    ASSERT_EQ(GameHelper::LevelCount(), count);
  }
  static void CashMode(bool on) { SwitchModel::Instance().m_lottery.bSwitch = on; }
  // One cash prize row that allows `draws` more draws.
  static void CashDraws(int draws) {
    LotteryCfg row;
    row.group = 301;
    row.rewardType = ToInt(TaskRewardType::Cash);
    row.lotteryType = ToInt(LotteryType::Game);
    // A day limit of -1 leaves limitTimes to decide, so the remaining draws come out as exactly
    // `draws`.
    row.limitInDay = -1;
    row.limitTimes = draws;
    LotteryCfgTable::Instance().gameLotteryList = {row};
  }
  static void Current(int level) { PlayerPrefsMgr::Instance().SetLevelNumber(level); }

  LevelView* Open() {
    LevelView* view = UIMgr::GetView<LevelView>();
    view->Open();
    Step(2);
    return view;
  }
  static LevelView* View() { return UIMgr::GetView<LevelView>(); }
  static Engine::ScrollRect* Scroll() { return View()->List()->Scroll(); }
  // Scrolls the list so that row `row` is in view.
  static void ShowRow(int row) {
    LevelScrollRect* list = View()->List();
    const float h = Scroll()->Viewport()->Rect().GetRect().height;
    // Row `row` starts BOTTOM_PADDING + CELL * row above the content's bottom edge; half the spare
    // height then centres it. In a view 1920 high, row 2 gives -(1480 + 2640) + 300 = -3820.
    const float y = -(BOTTOM_PADDING + CELL * static_cast<float>(row)) + (h - CELL) * 0.5f;
    View()->Content()->Rect().SetAnchoredPosition({0.f, y});
    list->ForceUpdateScroll();
  }
  static Engine::SceneObject* Cell(int row) { return View()->List()->CellFor(row); }
  // The button that shows level n (its row must be in view).
  static Engine::SceneObject* Button(int n) {
    // Row 0 holds levels 1 to 5 in Bottom and 6 to 11 in Content; a later row r holds 6r + 6 to 6r
    // + 11. Level 17 is therefore in row 11 / 6 = 1, and level 18 in row 2.
    const int row = n <= 5 ? 0 : (n - 6) / 6;
    Engine::SceneObject* cell = Cell(row);
    if (!cell) return nullptr;
    Engine::SceneObject* part = cell->Find(n <= 5 ? "Bottom" : "Content");
    const int first = n <= 5 ? 1 : row * 6 + 6;
    const int count = n <= 5 ? 5 : 6;
    // The buttons are stored from the highest level down. Level 12 has first 12 and count 6, so
    // its index is 12 + 6 - 1 - 12 = 5, the last child, while level 17 is child 0.
    return part->Child(first + count - 1 - n);
  }
  static std::vector<std::string> ShownLevels(Engine::SceneObject* part) {
    std::vector<std::string> shown;
    // ActiveSelf of a child does not reflect a hidden parent, so a hidden part is reported as
    // showing nothing before its children are looked at.
    if (!part->ActiveSelf()) return shown;
    for (Engine::SceneObject* child : part->Children())
      if (child->ActiveSelf()) shown.push_back(child->Find("Text")->GetComponent<Engine::Text>()->GetText());
    return shown;
  }
  static std::string Sprite(Engine::SceneObject* button, const char* part) {
    return button->Find(part)->GetComponent<Engine::Image>()->SpriteReference();
  }
  // The reward icon shown on a button, "" when hidden.
  static std::string Icon(Engine::SceneObject* button) {
    Engine::SceneObject* icon = button->Find("luckyIcon");
    return icon->ActiveSelf() ? Sprite(button, "luckyIcon") : "";
  }
  std::vector<std::string> HostCalls() const {
    std::vector<std::string> methods;
    for (const auto& call : host->Calls()) methods.push_back(call.method);
    return methods;
  }

  PlayerDataFolder m_player;
  std::shared_ptr<FakeHost> host;
  std::vector<Blocks::BundleInfo> bundles;
  Engine::SceneObject* manager = nullptr;
};

TEST_F(LevelViewTest, RowCountsTheBottomFiveAndSixLevelsARow) {
  struct Case {
    int playable, rows;
  };
  // The bottom five share row 0 with levels 6 to 11, so 5 and 11 levels both give one row. From 12
  // on a row is added at each multiple of six: 17 levels still make two rows, 18 make three.
  for (const Case& c : {Case{0, 0}, Case{3, 1}, Case{5, 1}, Case{11, 1}, Case{12, 2}, Case{17, 2}, Case{18, 3},
                        Case{1000, 166}, Case{100000, 16666}})
    EXPECT_EQ(LevelView::RowCount(c.playable), c.rows) << c.playable << " levels";
}

TEST_F(LevelViewTest, TheRowsShowEveryPlayableLevelAndHideTheRest) {
  struct Case {
    int playable;
    std::vector<std::vector<std::string>> rows;  // per row: bottom part, then content part
  };
  const std::vector<Case> cases = {
      {11, {{"5", "4", "3", "2", "1"}, {"11", "10", "9", "8", "7", "6"}}},
      {12, {{"5", "4", "3", "2", "1"}, {"11", "10", "9", "8", "7", "6"}, {}, {"12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.playable) + " playable levels");
    GameHelper::Reset();
    Levels(c.playable);
    Open();
    const int rows = static_cast<int>(c.rows.size()) / 2;
    ASSERT_EQ(View()->List()->ItemCount(), rows);
    ASSERT_EQ(static_cast<int>(View()->Blocks().size()), rows);
    for (int r = 0; r < rows; ++r) {
      ShowRow(r);
      Engine::SceneObject* cell = Cell(r);
      ASSERT_NE(cell, nullptr) << "row " << r;
      EXPECT_EQ(ShownLevels(cell->Find("Bottom")), c.rows[static_cast<std::size_t>(2 * r)]) << "row " << r;
      EXPECT_EQ(ShownLevels(cell->Find("Content")), c.rows[static_cast<std::size_t>(2 * r + 1)]) << "row " << r;
      EXPECT_FALSE(cell->Find("TopClound")->ActiveSelf());
    }
    View()->Close();
  }
}

TEST_F(LevelViewTest, LocateLeavesTheFirstLevelsAtTheBottomAndCentresTheCurrentRowLater) {
  struct Case {
    int current;
    int blocksBelow;  // -1: the bottom of the map, at once
  };
  Levels(300);
  const float contentHeight = TOP_PADDING + CELL * 50 + BOTTOM_PADDING;
  // Level 9 leaves the map at its bottom without an animation; level 10 is the first to be
  // centred. The rows below the current one are (level - 6) / 6 in whole numbers: none for 10, one
  // for 12, and 244 / 6 = 40 for 250.
  for (const Case& c : {Case{9, -1}, Case{10, 0}, Case{12, 1}, Case{250, 40}}) {
    SCOPED_TRACE("current level " + std::to_string(c.current));
    Current(c.current);
    // Start away from where the map should end up.
    if (UIMgr::GetState<LevelView>() == EViewState::Open) {
      // From the second case on, the view is still open from the case before. Moving it halfway
      // first shows that the expected place comes from the new opening and is not left over.
      Scroll()->SetVerticalNormalizedPosition(0.5f);
      View()->Close();
    }
    Open();
    Engine::SceneObject* content = View()->Content();
    const float h = Scroll()->Viewport()->Rect().GetRect().height;
    if (c.blocksBelow < 0) {
      EXPECT_FALSE(View()->IsLocating());
      EXPECT_NEAR(content->Rect().AnchoredPosition().y, 0.f, 0.5f);
    } else {
      EXPECT_TRUE(View()->IsLocating());
      Wait(LevelView::LOCATE_SECONDS + 0.05);
      EXPECT_FALSE(View()->IsLocating());
      // For level 12 the top edge is 67900 - (1320 + 1480) + (1920 - 1320) / 2 = 65400, which puts
      // the content at y = 65400 - 67900 = -2500. ShowRow computes the same position for row 1.
      const float top = (contentHeight - (CELL * static_cast<float>(c.blocksBelow) + BOTTOM_PADDING)) + (h - CELL) * 0.5f;
      // The content hangs from its bottom edge: its top edge is that far above the view's bottom.
      EXPECT_NEAR(content->Rect().AnchoredPosition().y + contentHeight, top, 0.5f);
      Engine::SceneObject* current = Button(c.current);
      ASSERT_NE(current, nullptr);
      EXPECT_EQ(Sprite(current, "BtnImg"), "Level/doing");
    }
    EXPECT_EQ(content->Rect().SizeDelta().y, contentHeight);
  }
}

TEST_F(LevelViewTest, LocateMeasuresTheViewAsTheScreenIsNowEvenBeforeTheFrameLaysItOut) {
  Levels(300);
  Current(12);
  // A taller phone: the screen's rectangles take the new height only in the next layout pass.
  Engine::Screen::SetSize(1080, 2340);
  UIMgr::GetView<LevelView>()->Open();
  Wait(LevelView::LOCATE_SECONDS + 0.05);
  const float contentHeight = TOP_PADDING + CELL * 50 + BOTTOM_PADDING;
  const float h = Scroll()->Viewport()->Rect().GetRect().height;
  ASSERT_NEAR(h, 2340.f, 0.5f);
  // The new height gives a centring offset of (2340 - 1320) / 2 = 510. Measured at the old height
  // of 1920 it would be 300, and the map would stop 210 units lower, far outside the tolerance.
  const float top = (contentHeight - (CELL * 1 + BOTTOM_PADDING)) + (h - CELL) * 0.5f;
  EXPECT_NEAR(View()->Content()->Rect().AnchoredPosition().y + contentHeight, top, 0.5f);
}

TEST_F(LevelViewTest, ButtonsShowTheirStateAndTheRewardTheyPromise) {
  struct Case {
    const char* what;
    bool cash;
    int draws, current, level;
    const char* face;
    bool light, rate;
    const char* icon;
    LevelItemStatus status;
  };
  // Levels 5 and 7 are cash levels here, 4 and 8 point levels. With one draw left, level 7 still
  // shows money although cash level 5 comes before it: the icon depends on whether a draw remains,
  // not on how many cash levels lie in between. With no draw left, both fall back to the score
  // icon.
  const std::vector<Case> cases = {
      {"finished", true, 3, 4, 2, "Level/finish", false, true, "", LevelItemStatus::Finished},
      {"current point level", true, 3, 4, 4, "Level/doing", true, false, "Level/score", LevelItemStatus::Normal},
      {"current cash level, draws left", true, 3, 5, 5, "Level/doing", true, false, "Level/money", LevelItemStatus::Normal},
      {"current cash level, no draw left: its real type", true, 0, 5, 5, "Level/doing", true, false, "Level/score",
       LevelItemStatus::Normal},
      {"locked cash level while draws remain", true, 1, 4, 7, "Level/locked", false, false, "Level/money",
       LevelItemStatus::Locked},
      {"locked cash level once none remain", true, 0, 4, 7, "Level/locked", false, false, "Level/score",
       LevelItemStatus::Locked},
      {"locked point level", true, 3, 4, 8, "Level/locked", false, false, "Level/score", LevelItemStatus::Locked},
      {"coin mode: no icons", false, 3, 4, 5, "Level/locked", false, false, "", LevelItemStatus::Locked},
      {"coin mode current", false, 3, 4, 4, "Level/doing", true, false, "", LevelItemStatus::Normal},
  };
  Levels(30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CashMode(c.cash);
    CashDraws(c.draws);
    Current(c.current);
    Open();
    ShowRow(c.level <= 5 ? 0 : (c.level - 6) / 6);
    Engine::SceneObject* button = Button(c.level);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(LevelItem::RemainingCashLottery, c.draws);
    EXPECT_EQ(button->Find("Text")->GetComponent<Engine::Text>()->GetText(), std::to_string(c.level));
    EXPECT_EQ(Sprite(button, "BtnImg"), c.face);
    EXPECT_EQ(button->Find("Light")->ActiveSelf(), c.light);
    EXPECT_EQ(button->Find("Rate")->ActiveSelf(), c.rate);
    EXPECT_EQ(Icon(button), c.icon);
    EXPECT_EQ(button->GetComponent<LevelItem>()->Status(), c.status);
    View()->Close();
  }
}

TEST_F(LevelViewTest, LongLevelNumbersShrinkToFitTheirButtonOnOneLine) {
  Levels(100010);
  CashMode(false);
  // With 99998 as the current level, 9999 and 10000 are finished while 99999 and 100001 are
  // locked, so both kinds of button are measured, with four to six digits.
  Current(99998);
  Open();
  for (int level : {9999, 10000, 99999, 100001}) {
    SCOPED_TRACE(level);
    ShowRow((level - 6) / 6);
    Engine::SceneObject* button = Button(level);
    ASSERT_NE(button, nullptr);
    Engine::SceneObject* label = button->Find("Text");
    auto* text = label->GetComponent<Engine::Text>();
    EXPECT_EQ(text->GetText(), std::to_string(level));
    EXPECT_LE(text->PreferredWidth(), label->Rect().GetRect().width) << "the number wraps inside its button";
  }
}

TEST_F(LevelViewTest, PressingALevelStartsItWithItsPlanAndALockedOneOnlySaysSo) {
  struct Case {
    int level;
    bool starts;
    PlanRewardType plan;
  };
  Levels(30);
  CashMode(true);
  CashDraws(3);
  // A current level below 10 leaves the map at its bottom, where the buttons 3, 5 and 6 can be
  // tapped without scrolling.
  Current(5);
  const std::vector<Case> cases = {
      {3, true, {TaskRewardType::UnKnown, TaskRewardType::UnKnown}},  // a replay pays nothing
      {5, true, {TaskRewardType::Cash, TaskRewardType::Cash}},
      {6, false, {}},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    GameModel& model = GameModel::Instance();
    // Cleared before each press, so that values left by the press before cannot pass for this
    // one's. A LevelNumber that stays 0 also shows that the locked press started nothing.
    model.LevelNumber = 0;
    model.CashMode = {};
    model.RemainingCashLottery = -1;
    Tap(CenterOf(Button(c.level)));
    Step(2);
    const auto* game = Blocks::GameManager::Instance();
    if (c.starts) {
      EXPECT_EQ(model.LevelNumber, c.level);
      ASSERT_NE(game->ActiveLevelData(), nullptr);
      EXPECT_EQ(game->ActiveLevelData()->Id(), GameHelper::GetLevelContext(c.level).levelData.Id());
      EXPECT_EQ(model.CashMode, c.plan);
      EXPECT_EQ(model.RemainingCashLottery, 3);
    } else {
      EXPECT_EQ(model.LevelNumber, 0);
      EXPECT_EQ(UIMgr::GetState<Toast>(), EViewState::Open);
      EXPECT_EQ(UIMgr::GetView<Toast>()->Message(), "Level Locked!");
    }
  }
}

TEST_F(LevelViewTest, TheTopBarFollowsTheModelsInCashModeAndOnlyTheCoinsWithout) {
  Levels(30);
  LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  lucky.SetCurrency("EUR");
  // A rate other than 1 shows that the bar prints the cash as stored: 1.5 has to read EUR1.50, not
  // EUR3.00.
  lucky.CurrencyRate = 2.f;
  for (bool cash : {true, false}) {
    SCOPED_TRACE(cash ? "cash mode" : "coin mode");
    // Deletes the view kept from the first pass, so that the second pass builds a new one with the
    // cash switch off.
    UIMgr::DelView<LevelView>();
    CashMode(cash);
    CurrencyModel::Instance().SetCoin(120);
    lucky.SetCash(1.5f);
    lucky.SetPoint(40);
    Open();
    const std::string bar = "IPX/OverLay/TopBar/";
    auto shown = [&](const std::string& part) {
      Engine::SceneObject* o = View()->Find(bar + part);
      return o && o->ActiveSelf() ? o->Find("Text")->GetComponent<Engine::Text>()->GetText() : std::string("-");
    };
    EXPECT_EQ(shown("Coin"), "120");
    EXPECT_EQ(shown("Cash"), cash ? "EUR1.50" : "-");
    EXPECT_EQ(shown("Point"), cash ? "40" : "-");
    CurrencyModel::Instance().SetCoin(95);
    lucky.SetCash(12.25f);
    lucky.SetPoint(41);
    // No frame runs between the setters and these checks, so the texts have to change during the
    // setter calls themselves.
    EXPECT_EQ(shown("Coin"), "95");
    EXPECT_EQ(shown("Cash"), cash ? "EUR12.25" : "-");
    EXPECT_EQ(shown("Point"), cash ? "41" : "-");
    for (const char* part : {"IPX/OverLay/GiftEntryBtn", "IPX/OverLay/BottomBar/BtnList/Help",
                             "IPX/OverLay/BottomBar/BtnList/CashOut"})
      EXPECT_EQ(View()->Find(part)->ActiveSelf(), cash) << part;
    // Closed, the view no longer listens.
    View()->Close();
    CurrencyModel::Instance().SetCoin(7);
    // Opened again, the view has to listen again: the 8 is set after the opening and must reach
    // the text.
    View()->Open();
    CurrencyModel::Instance().SetCoin(8);
    EXPECT_EQ(shown("Coin"), "8");
  }
}

TEST_F(LevelViewTest, ControlsSendTheHomeClickBeforeOrAfterTheirAction) {
  struct Case {
    const char* path;
    const char* entrance;
    std::function<bool()> done;  // the control's action has happened
    // True when the click is reported first. The sink notes whether the action had already
    // happened at that moment, so doneAtClick is expected to be the opposite of this.
    bool before;
  };
  Levels(30);
  CashMode(true);
  Open();
  auto called = [this](const char* method) {
    return [this, method] {
      for (const auto& call : host->Calls())
        if (call.method == method) return true;
      return false;
    };
  };
  // Takes a function instead of a state, so that the state is read when a check runs and not when
  // the table is built.
  auto opened = [](auto viewState) { return [viewState] { return viewState() == EViewState::Open; }; };
  const std::vector<Case> cases = {
      {"IPX/OverLay/TopBar/Coin", "coin", opened([] { return UIMgr::GetState<CoinRewardDialog>(); }), true},
      {"IPX/OverLay/TopBar/Cash", "cash", called("OpenDetail"), true},
      {"IPX/OverLay/TopBar/Point", "token", called("OpenDetail"), true},
      {"IPX/OverLay/GiftEntryBtn", "scratcher", called("OpenDetail"), false},
      {"IPX/OverLay/BottomBar/BtnList/CashOut", "cashout", called("OpenCheckView"), true},
      {"IPX/OverLay/BottomBar/BtnList/Setting", "setting", opened([] { return UIMgr::GetState<SettingView>(); }), false},
      {"IPX/OverLay/BottomBar/BtnList/Help", "help", opened([] { return UIMgr::GetState<HelpView>(); }), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cash, Point and GiftEntryBtn share the OpenDetail call, so a call recorded for the control
    // before would count as this one's action.
    host->ClearCalls();
    std::vector<std::string> clicks;
    bool doneAtClick = false;
    Analytics::SetSink([&](const std::string& op, const std::string& entrance, const std::string&, const std::string&) {
      if (op != "puzzle_home_click") return;
      clicks.push_back(entrance);
      doneAtClick = c.done();
    });
    Tap(CenterOf(View()->Find(c.path)));
    Step(2);
    EXPECT_EQ(clicks, std::vector<std::string>{c.entrance});
    EXPECT_TRUE(c.done());
    EXPECT_EQ(doneAtClick, !c.before);
    // The sink refers to locals of this pass through the loop and has to be removed before they
    // go.
    Analytics::SetSink(nullptr);
    // Back to the map for the next control.
    if (UIMgr::GetState<CoinRewardDialog>() == EViewState::Open) UIMgr::GetView<CoinRewardDialog>()->Close();
    if (UIMgr::GetState<SettingView>() == EViewState::Open) UIMgr::GetView<SettingView>()->Close();
    if (UIMgr::GetState<HelpView>() == EViewState::Open) UIMgr::GetView<HelpView>()->Close();
    Wait(0.6);
    ASSERT_EQ(UIMgr::GetState<LevelView>(), EViewState::Open);
  }
}

TEST_F(LevelViewTest, TheSceneryCoversTheViewWhereverTheMapIs) {
  Levels(3000);
  Current(2900);  // a far jump: the locate animation crosses hundreds of panels
  Open();
  auto covered = [&] {
    ScrollBackground* back = View()->GetSceneObject()->Find("ScrollBack")->GetComponent<ScrollBackground>();
    // The scenery has the same offset as the content. With both at y = -2500, a view 1920 high
    // shows 2500 to 4420 in this space, and the panels have to reach across that whole stretch,
    // give or take half a unit.
    const float viewBottom = -back->Rect().AnchoredPosition().y;  // in the panels' space
    const float h = Scroll()->Viewport()->Rect().GetRect().height;
    EXPECT_NEAR(back->Rect().AnchoredPosition().y, View()->Content()->Rect().AnchoredPosition().y, 0.5f);
    return back->bottom <= viewBottom + 0.5f && back->top + ScrollBackground::TITLE_HEIGHT >= viewBottom + h - 0.5f;
  };
  // Checked after each frame, because panels that are moved too late would leave a gap for a
  // single frame that the end position no longer shows.
  for (int frame = 0; frame < 24; ++frame) {
    Step(1);
    EXPECT_TRUE(covered()) << "frame " << frame << " of the locate animation";
  }
  // Dragging, then flung back towards the bottom.
  const Engine::Vector2 middle = CenterOf(View()->Find("IPX/list"));
  Drag(middle, middle + Engine::Vector2(0.f, -700.f), 6);
  EXPECT_TRUE(covered());
  for (float to : {0.f, 0.41f, 1.f}) {
    Scroll()->SetVerticalNormalizedPosition(to);
    Step(1);
    EXPECT_TRUE(covered()) << "at " << to;
  }
}

TEST_F(LevelViewTest, ScrollingTheWholeMapReusesAFewCellsAndBindsEachRowToItsLevels) {
  Levels(1000);
  Open();
  const int rows = View()->List()->ItemCount();
  // Steps of seven rows are longer than the few cells in the pool, so each stop has to bind its
  // cells anew. The last stop is row 161, with the levels 972 to 977, which is still a full row.
  for (int r = 0; r < rows; r += 7) {
    ShowRow(r);
    Step(1);
    Engine::SceneObject* cell = Cell(r);
    ASSERT_NE(cell, nullptr) << "row " << r;
    const std::vector<std::string> shown = ShownLevels(cell->Find("Content"));
    ASSERT_FALSE(shown.empty());
    // The buttons run from high to low, so the last one carries the row's first level, such as 6 *
    // 7 + 6 = 48 in row 7.
    EXPECT_EQ(shown.back(), std::to_string(6 * r + 6)) << "row " << r;
    // A cell that has shown row 0 is used again further up, so its Bottom part has to be switched
    // off when it is bound to another row.
    EXPECT_EQ(cell->Find("Bottom")->ActiveSelf(), r == 0);
  }
  // The view is 1920 high and a row 1320: at most three rows show at once, and a fourth
  // while the pool turns over.
  EXPECT_LE(View()->List()->CreatedCells(), 4);
}

}  // namespace
}  // namespace Tessera
