/*
 * Runs the game screen: the top bar with its balances, the puzzle board, the hint, refresh and
 * pause buttons, and the limited-time badge. Init binds the controls and listens for started
 * levels until OnDestroy, while the model notices are followed only between OnShow and OnClose. A
 * started level reaches SetupGameArea, which lays out whatever level and save record the level
 * manager holds; the refresh button takes the same path. Model notices arrive in UpdateData, which
 * refreshes the one part concerned.
 */
#include "play/GameView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "play/GameModel.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameEventManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/PuzzleHooks.h"
#include "rewards/currency/CurrencyControl.h"
#include "rewards/currency/CurrencyFormat.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/limit/LimitRewardDialog.h"
#include "rewards/limit/LimitRewardModel.h"
#include "rewards/settlement/CoinRewardDialog.h"
#include "screens/settings/SettingView.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/TimerText.h"

namespace Tessera {
namespace {

constexpr const char* CLICK_EVENT = "puzzle_game_click";

bool CashMode() {
  return SwitchModel::Instance().bShowCash();
}

// Null when the scene has no level manager; callers test for it.
Blocks::GameManager* Manager() {
  return Blocks::GameManager::Exists() ? Blocks::GameManager::Instance() : nullptr;
}

}  // namespace

// Gives the puzzle code two hooks: one opens this screen, the other asks the board whether it can
// show a level and fills in the reason if not. The second looks the view up and accepts finding
// none, so it can be asked before the screen exists.
void GameView::InstallGameScreen() {
  Blocks::PuzzleHooks::SetOpenGameScreen([] {
    if (GameView* view = UIMgr::GetView<GameView>()) view->Open();
  });
  Blocks::PuzzleHooks::SetCanShowLevel([](const Blocks::LevelData& level, std::string& why) {
    UIMgr* mgr = UIMgr::Instance();
    auto* view = mgr ? dynamic_cast<GameView*>(mgr->FindView(TypeName<GameView>())) : nullptr;
    Blocks::GameArea* board = view ? view->gameArea() : nullptr;
    // Before the screen is first made there is no board to ask; it is built from the
    // shipped template, which draws every board kind the level manager accepts.
    if (!board || !board->IsInitialized()) return true;
    return board->CanShowLevel(level, &why);
  });
}

Blocks::GameArea* GameView::gameArea() const {
  return m_gameArea.Get();
}

TimerText* GameView::LimitTimer() const {
  return m_timerText.Get();
}

// Looks up each control by its path in the template and binds it. A control that is not found is
// skipped, and the refresh methods test their text again before writing, so a template without,
// say, a coin button still works.
void GameView::Init() {
  // The cash and point buttons are bound whatever the mode: cash mode can come on
  // during a run (an invite code), and each show decides what is visible.
  if (auto* point = Find<UIButton>("TopBar/Point")) {
    point->OnClick([this](UIButton&) { OnCashClicked("token"); });
    m_pointText = Find<Engine::Text>("TopBar/Point/Text");
  }
  if (auto* cash = Find<UIButton>("TopBar/Cash")) {
    cash->OnClick([this](UIButton&) { OnCashClicked("cash"); });
    m_cashText = Find<Engine::Text>("TopBar/Cash/Text");
  }
  const bool cashMode = CashMode();
  for (const char* path : {"TopBar/Point", "TopBar/Cash"})
    if (Engine::SceneObject* o = Find(path)) o->SetActive(cashMode);

  if (auto* coin = Find<UIButton>("TopBar/Coin")) {
    coin->OnClick([this](UIButton&) { OnCoinClicked(); });
    m_coinText = Find<Engine::Text>("TopBar/Coin/Text");
  }

  if (auto* pause = Find<UIButton>("GameUIArea/BtnLayout/Pause"))
    pause->OnClick([this](UIButton&) { OnPauseClicked(); });
  if (auto* refresh = Find<UIButton>("GameUIArea/BtnLayout/Refresh"))
    refresh->OnClick([this](UIButton&) { OnRefreshClicked(); });
  if (auto* hint = Find<UIButton>("GameUIArea/BtnLayout/Hint"))
    hint->OnClick([this](UIButton&) { OnHintClicked(); });
  if (auto* price = Find<Engine::Text>("GameUIArea/BtnLayout/Hint/Tip/Text"))
    price->SetText(std::to_string(hintCostCoin));

  // The board is initialized before the level event is registered below, so the first LevelStarted
  // finds it ready for SetupLevel.
  m_gameArea = Find<Blocks::GameArea>("GameUIArea/GameUIContainer/GameArea");
  if (Blocks::GameArea* board = m_gameArea.Get()) board->Initialize();

  if (Blocks::GameEventManager::Exists()) {
    Blocks::GameEventManager::Instance()->RegisterEventHandler(
        Blocks::GameEventManager::LevelStarted, EventHandler::Bind<&GameView::OnLevelStarted>(this));
    // Remembers that the handler was really registered; OnDestroy removes it only then.
    m_listening = true;
  } else {
    Engine::Log::Error("[GameView] Init | the scene has no GameEventManager; levels will not be laid out");
  }

  limitBlock = Find("LimitBlock");
  if (auto* badge = Find<UIButton>("LimitBlock")) badge->OnClick([this](UIButton&) { OnLimitClicked(); });
  m_timerText = Find<TimerText>("LimitBlock/TimeBg/Text");
  if (Engine::SceneObject* badge = limitBlock.Get()) badge->SetActive(cashMode);
}

// Brings everything up to date by reading the models directly, because notices raised while the
// screen was closed never reached it. Visibility is decided again here since cash mode may have
// changed after Init.
void GameView::OnShow() {
  const bool cashMode = CashMode();
  for (const char* path : {"TopBar/Point", "TopBar/Cash"})
    if (Engine::SceneObject* o = Find(path)) o->SetActive(cashMode);
  RefreshCoin();
  if (cashMode) {
    RefreshCash();
    RefreshPoint();
  }
  LuckyLotteryModel::Instance().RegisterDataUpdate(this);
  CurrencyModel::Instance().RegisterDataUpdate(this);
  GameModel::Instance().RegisterDataUpdate(this);
  if (cashMode) {
    UpdateLimitTime();
  } else if (Engine::SceneObject* badge = limitBlock.Get()) {
    badge->SetActive(false);
  }
}

// Undoes the three registrations of OnShow; a model added there must be removed here too. The
// LevelStarted handler stays, as it belongs to Init and OnDestroy.
void GameView::OnClose() {
  LuckyLotteryModel::Instance().UnRegisterDataUpdate(this);
  CurrencyModel::Instance().UnRegisterDataUpdate(this);
  GameModel::Instance().UnRegisterDataUpdate(this);
}

void GameView::OnDestroy() {
  // When the scene is torn down the event manager may be gone before this view, so its existence
  // is tested again.
  if (m_listening && Blocks::GameEventManager::Exists()) {
    Blocks::GameEventManager::Instance()->UnRegisterEventHandler(
        Blocks::GameEventManager::LevelStarted, EventHandler::Bind<&GameView::OnLevelStarted>(this));
  }
  m_listening = false;
}

// The three models share one set of notice codes, so the code alone picks the part to refresh.
// NewHandLimitUpdate comes, among others, from GameControl::CheckLimit when the challenge is won.
// Other codes, such as Gems, are ignored.
void GameView::UpdateData(int code) {
  switch (static_cast<ENotice>(code)) {
    case ENotice::Point:
      if (CashMode()) RefreshPoint();
      break;
    case ENotice::Cash:
      if (CashMode()) RefreshCash();
      break;
    case ENotice::Coin:
      RefreshCoin();
      break;
    case ENotice::NewHandLimitUpdate:
      UpdateLimitTime();
      break;
    default:
      break;
  }
}

// Adds the offset to the current positions instead of setting them: an offset of -44 in y takes a
// bar at -20 to -64, and a second call would take it to -108. It must therefore run once per
// layout.
void GameView::AdjustIphoneX(Engine::Vector2 offset) {
  // The bar and the badge move below the notch; the play area gives up that height.
  for (const char* path : {"TopBar", "LimitBlock"}) {
    if (Engine::SceneObject* o = Find(path)) {
      Engine::RectTransform& rect = o->Rect();
      rect.SetAnchoredPosition(rect.AnchoredPosition() + offset);
    }
  }
  if (Engine::SceneObject* area = Find("GameUIArea")) {
    Engine::RectTransform& rect = area->Rect();
    rect.SetOffsetMax(rect.OffsetMax() + offset);
  }
}

void GameView::RefreshCoin() {
  if (Engine::Text* text = m_coinText.Get()) text->SetText(std::to_string(CurrencyModel::Instance().Coin()));
}

void GameView::RefreshCash() {
  const LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  if (Engine::Text* text = m_cashText.Get()) text->SetText(FormatCashBalance(lucky.Currency(), lucky.Cash()));
}

void GameView::RefreshPoint() {
  if (Engine::Text* text = m_pointText.Get())
    text->SetText(std::to_string(LuckyLotteryModel::Instance().Point()));
}

void GameView::OnLevelStarted(const std::string&, const EventData&) {
  SetupGameArea();
}

// Does nothing until there is a manager, a board and an active level. The IsLevelDataAvailable
// test has to stay ahead of the two dereferences at the end, which hand the board the level and
// its saved state.
void GameView::SetupGameArea() {
  Blocks::GameManager* manager = Manager();
  Blocks::GameArea* board = m_gameArea.Get();
  if (!manager || !board || !manager->IsLevelDataAvailable()) return;
  // The board sizes the level to its own rectangle: settle the layout of a screen that
  // has just been opened first.
  Engine::UiSystem::RunLayout();
  board->SetupLevel(*manager->ActiveLevelData(), *manager->ActiveLevelSaveData());
}

// Buttons ----------------------------------------------------------------------------

void GameView::OnCoinClicked() {
  Analytics::UploadWithDate(CLICK_EVENT, "coin");
  CurrencyControl::Instance().OpenCoinReward();
}

// The entrance only tells the two buttons apart in the analytics; both open the same detail page.
void GameView::OnCashClicked(const char* entrance) {
  Analytics::UploadWithDate(CLICK_EVENT, entrance);
  StageToPlatform::OpenDetail();
}

void GameView::OnPauseClicked() {
  // The settings in their in-game form (with the way back to the level map).
  if (SettingView* settings = UIMgr::GetView<SettingView>()) settings->Open(true);
  Analytics::UploadWithDate(CLICK_EVENT, "pause");
}

void GameView::OnRefreshClicked() {
  if (Blocks::GameManager* manager = Manager()) {
    // Reset first, then lay out: SetupGameArea draws the save record the manager holds at that
    // moment, so the other order would show the old state again.
    manager->ResetActiveLevel();
    SetupGameArea();
  }
  Analytics::UploadWithDate(CLICK_EVENT, "refresh");
}

// Asks the manager for a shape to reveal and either pays for it at once or offers a coin video
// first. Without a hint to give, nothing is opened or charged, but the click is still reported.
void GameView::OnHintClicked() {
  Blocks::GameManager* manager = Manager();
  const Blocks::LevelData::Shape* shape = nullptr;
  if (manager && manager->TryGetHint(shape)) {
    // The same as having at least the price: at a price of 10, 10 coins are enough and 9 are not.
    if (CurrencyModel::Instance().Coin() > hintCostCoin - 1) {
      PayHint(shape->index);
    } else if (auto* offer = UIMgr::GetView<CoinRewardDialog>()) {
      // Short of coins: a coin video pays 20 first, and the hint is bought once the
      // player has seen them arrive.
      const Blocks::LevelData* level = manager->ActiveLevelData();
      // The index is copied out because the callback runs later, when the shape pointer may no
      // longer be valid. The level pointer is kept for comparison only and never read there.
      const int index = shape->index;
      Engine::Ref<Engine::SceneObject> alive = GetSceneObject();
      offer->Open(
          VIDEO_COINS,
          [this, alive, level, index] {
            // The view may have been destroyed while the video was playing; no member may be
            // touched before this test.
            if (!alive) return;
            Blocks::GameManager* now = Manager();
            // The hint was for that level; a level started in between gets none.
            if (now && now->ActiveLevelData() == level) PayHint(index);
          },
          true);
    }
  }
  Analytics::UploadWithDate(CLICK_EVENT, "hint");
}

// Makes all its checks before it changes anything, then takes the coins, shows the hint and
// records it. With a price of 10, a player with 12 coins is left with 2. It returns false, with
// nothing spent, if no level is active, the shape already has its hint or the coins are too few.
bool GameView::PayHint(int shapeIndex) {
  Blocks::GameManager* manager = Manager();
  Blocks::GameArea* board = m_gameArea.Get();
  if (!manager || !board || !manager->IsLevelDataAvailable()) return false;
  Blocks::LevelSaveData& record = *manager->ActiveLevelSaveData();
  // A shape already revealed is not charged twice, for instance when two offers for the same hint
  // both finish.
  if (std::find(record.hintsPlaced.begin(), record.hintsPlaced.end(), shapeIndex) != record.hintsPlaced.end())
    return false;
  CurrencyModel& coins = CurrencyModel::Instance();
  // Never below zero: the coins spent since the offer may leave too few.
  ENGINE_REJECT_IF(coins.Coin() < hintCostCoin, false, "[GameView] PayHint | ", coins.Coin(),
                   " coins do not pay a hint of ", hintCostCoin);
  coins.SetCoin(coins.Coin() - hintCostCoin);
  board->DisplayHint(shapeIndex);
  record.hintsPlaced.push_back(shapeIndex);
  // The coins reach the store's file at the end of this frame; the bought hint goes to
  // the save file then too, so a game killed before it goes to the background does not
  // take the hint and keep the coins.
  SaveManager::SaveSoonOnInstance();
  return true;
}

void GameView::OnLimitClicked() {
  if (LimitRewardDialog* dialog = UIMgr::GetView<LimitRewardDialog>()) dialog->Open();
  Analytics::UploadWithDate(CLICK_EVENT, "limited");
}

// Limited-time badge ---------------------------------------------------------------

void GameView::UpdateLimitTime() {
  Engine::SceneObject* badge = limitBlock.Get();
  if (!badge) return;
  if (!PlayerPrefsMgr::Instance().IsInLimitPhase()) {
    badge->SetActive(false);
    return;
  }
  const double left = LimitRewardModel::Instance().SecondsLeft();
  TimerText* timer = m_timerText.Get();
  if (left <= 0.0 || !timer) {
    badge->SetActive(false);
    return;
  }
  badge->SetActive(true);
  // The timer may still be running from an earlier call, so it is stopped before its direction,
  // time and callback are set.
  timer->Stop();
  timer->countUp = false;
  timer->SetTime(static_cast<float>(left), TimerMethod::Frame);
  // Hides the badge when the time runs out while the screen is up. The callback is stored in the
  // timer, so it checks that the view's object still exists before using this.
  timer->setCountDownComplete([this, alive = Engine::Ref<Engine::SceneObject>(GetSceneObject())] {
    if (!alive) return;
    if (TimerText* t = m_timerText.Get()) t->Stop();
    if (Engine::SceneObject* b = limitBlock.Get()) b->SetActive(false);
  });
  // Started last, once the time and the completion callback are in place.
  timer->Run();
}

}  // namespace Tessera
