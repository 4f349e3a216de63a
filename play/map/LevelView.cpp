/*
 * Runs the level map screen: the currency bar, the menu buttons and the list of level rows. Init
 * binds the buttons and finds the parts for the current cash mode. OnShow then redraws the texts,
 * subscribes to both currency models, rebuilds the rows and scrolls to the player's level, and
 * OnClose ends the subscriptions. Between the two, UpdateData redraws the one text a notice names.
 * The rows live in m_blockList, which the list only points to, and the cells read the cash draw
 * figure that RefreshBlocks captures.
 */
#include "play/map/LevelView.h"

#include <algorithm>
#include <string>

#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "play/GameHelper.h"
#include "play/map/LevelBlockItem.h"
#include "play/map/LevelItem.h"
#include "play/map/LevelScrollRect.h"
#include "play/map/ScrollBackground.h"
#include "rewards/currency/CurrencyControl.h"
#include "rewards/currency/CurrencyFormat.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/daily/DailyTaskView.h"
#include "screens/help/HelpView.h"
#include "screens/settings/SettingView.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {
namespace {

constexpr const char* HOME_CLICK = "puzzle_home_click";
constexpr std::int32_t FIRST_LEVELS_AT_BOTTOM = 9;

void OpenCoinOffer() { CurrencyControl::Instance().OpenCoinReward(); }
void OpenHostDetail() { StageToPlatform::OpenDetail(); }
void OpenCashOut() { StageToPlatform::OpenCheckView(); }
void OpenHelp() { UIMgr::GetView<HelpView>()->Open(false); }
void OpenSetting() { UIMgr::GetView<SettingView>()->Open(false); }
void OpenDailyTasks() { UIMgr::GetView<DailyTaskView>()->Open(); }

}  // namespace

// Row 0 takes levels 1 to 11 and each further row six more, a part-filled one counting as whole.
// For 12 playable levels the rest is 7, so 7 / 6 = 1 plus 1 for the remainder gives 2 rows; for 3
// levels the division gives 0 and the minimum lifts it to 1.
std::int32_t LevelView::RowCount(std::int32_t playable) {
  const std::int32_t rest = playable - LevelBlockItem::start;
  std::int32_t rows = rest / LevelBlockItem::length + (rest % LevelBlockItem::length > 0 ? 1 : 0);
  // Fewer levels than the bottom part holds still need the bottom row to show them.
  if (playable > 0) rows = std::max(rows, 1);
  return std::max(rows, 0);
}

// Centres the row of level cur, measured as the content's top edge. With cur 20, cells of 400, a
// viewport of 1200, padding 100 and content 4000, two rows lie below, so the result is 4000 - 900
// + 400 = 3500. The row then starts 400 above the viewport's bottom and leaves 400 free over it.
// Expects cur to be 6 or more, where the division yields the row index.
float LevelView::LocateTarget(std::int32_t cur, float cellSize, float viewportHeight, float bottomPadding,
                              float contentHeight) {
  const std::int32_t blocksBelow = (cur - LevelBlockItem::length) / LevelBlockItem::length;
  return (contentHeight - (cellSize * static_cast<float>(blocksBelow) + bottomPadding)) +
         (viewportHeight - cellSize) * 0.5f;
}

// Only what sits under "IPX" moves; the background "ScrollBack" lies outside it and keeps its full
// size.
void LevelView::AdjustIphoneX(Engine::Vector2 offset) {
  if (Engine::SceneObject* ipx = Find("IPX")) ipx->Rect().SetOffsetMax(offset);
}

// The handler keeps the entrance pointer, not a copy of the text, so callers have to pass strings
// that outlive the button, such as literals. eventBefore decides whether the click is reported
// before or after the action runs.
void LevelView::BindButton(const char* path, const char* entrance, bool eventBefore, void (*action)()) {
  auto* button = Find<UIButton>(path);
  if (!button) return;
  button->OnClick([entrance, eventBefore, action](UIButton&) {
    if (eventBefore) Analytics::UploadWithDate(HOME_CLICK, entrance);
    action();
    if (!eventBefore) Analytics::UploadWithDate(HOME_CLICK, entrance);
  });
}

void LevelView::Init() {
  const bool cash = SwitchModel::Instance().bShowCash();
  if (cash) {
    BindButton("IPX/OverLay/TopBar/Point", "token", true, OpenHostDetail);
    BindButton("IPX/OverLay/TopBar/Cash", "cash", true, OpenHostDetail);
    m_pointText = Find<Engine::Text>("IPX/OverLay/TopBar/Point/Text");
    m_cashText = Find<Engine::Text>("IPX/OverLay/TopBar/Cash/Text");
  } else {
    // m_pointText and m_cashText stay null in this mode, and their update methods then do nothing.
    for (const char* path : {"IPX/OverLay/TopBar/Point", "IPX/OverLay/TopBar/Cash"})
      if (Engine::SceneObject* o = Find(path)) o->SetActive(false);
  }
  BindButton("IPX/OverLay/TopBar/Coin", "coin", true, OpenCoinOffer);
  m_coinText = Find<Engine::Text>("IPX/OverLay/TopBar/Coin/Text");

  BindButton("IPX/OverLay/GiftEntryBtn", "scratcher", false, OpenHostDetail);
  if (Engine::SceneObject* gift = Find("IPX/OverLay/GiftEntryBtn")) gift->SetActive(cash);

  BindButton("IPX/OverLay/BottomBar/BtnList/Help", "help", false, OpenHelp);
  BindButton("IPX/OverLay/BottomBar/BtnList/CashOut", "cashout", true, OpenCashOut);
  BindButton("IPX/OverLay/BottomBar/BtnList/Setting", "setting", false, OpenSetting);
  BindButton("IPX/OverLay/BottomBar/BtnList/Reward", "reward", false, OpenDailyTasks);
  if (!cash) {
    for (const char* path : {"IPX/OverLay/BottomBar/BtnList/Help", "IPX/OverLay/BottomBar/BtnList/CashOut"})
      if (Engine::SceneObject* o = Find(path)) o->SetActive(false);
  }

  recyclingScrollRectItem = Find<LevelScrollRect>("IPX/list");
  content = Find("IPX/list/Viewport/Content");
  m_background = Find<ScrollBackground>("ScrollBack");
  if (ScrollBackground* back = m_background.Get()) {
    // The background is given the list's scroll, so the list has to be looked up before this.
    LevelScrollRect* list = recyclingScrollRectItem.Get();
    back->Init(list ? list->Scroll() : nullptr);
  }
}

void LevelView::UpdateCoinText() {
  if (Engine::Text* t = m_coinText.Get()) t->SetText(std::to_string(CurrencyModel::Instance().Coin()));
}

void LevelView::UpdateCashText() {
  const LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  if (Engine::Text* t = m_cashText.Get()) t->SetText(FormatCashBalance(lucky.Currency(), lucky.Cash()));
}

void LevelView::UpdatePointText() {
  if (Engine::Text* t = m_pointText.Get()) t->SetText(std::to_string(LuckyLotteryModel::Instance().Point()));
}

// Changes made while the map was closed sent it no notice, so the texts are redrawn on each show.
// RefreshBlocks goes before Locate, which needs the content height of the current rows.
void LevelView::OnShow() {
  UpdateCoinText();
  if (SwitchModel::Instance().bShowCash()) {
    UpdateCashText();
    UpdatePointText();
  }
  LuckyLotteryModel::Instance().RegisterDataUpdate(this);
  CurrencyModel::Instance().RegisterDataUpdate(this);
  RefreshBlocks();
  Locate();
}

void LevelView::OnClose() {
  LuckyLotteryModel::Instance().UnRegisterDataUpdate(this);
  CurrencyModel::Instance().UnRegisterDataUpdate(this);
}

// Serves both models, told apart by the notice code. Outside cash mode only coin notices count.
void LevelView::UpdateData(int code) {
  if (SwitchModel::Instance().bShowCash()) {
    if (code == ToInt(ENotice::Point)) UpdatePointText();
    else if (code == ToInt(ENotice::Cash)) UpdateCashText();
    else if (code == ToInt(ENotice::Coin)) UpdateCoinText();
  } else if (code == ToInt(ENotice::Coin)) {
    UpdateCoinText();
  }
}

void LevelView::RefreshBlocks() {
  // Captured before SetDataList, because the cells it rebinds plan their rewards with this figure.
  LevelItem::RemainingCashLottery = LevelItem::CountRemainingCashLottery();
  const std::int32_t rows = RowCount(GameHelper::LevelCount());
  // Rows carry nothing but their index, so they are rebuilt only when their number changes. The
  // list is still set every time, as the player's level may have moved and the buttons must be
  // redrawn.
  if (static_cast<std::int32_t>(m_blockList.size()) != rows) {
    std::vector<BlockData> fresh(static_cast<std::size_t>(rows));
    for (std::int32_t i = 0; i < rows; ++i) fresh[static_cast<std::size_t>(i)].index = i;
    m_blockList = std::move(fresh);
  }
  if (LevelScrollRect* list = recyclingScrollRectItem.Get()) list->SetDataList(&m_blockList);
}

void LevelView::Locate() {
  LevelScrollRect* list = recyclingScrollRectItem.Get();
  Engine::SceneObject* moved = content.Get();
  if (!list || !moved) return;
  // A scroll left over from an earlier show would otherwise pull the content towards its old
  // target.
  m_locate.Kill();
  m_locate = {};
  const std::int32_t cur = PlayerPrefsMgr::Instance().LevelNumber();
  // Up to level 9 the map jumps to the bottom without a tween; level 10 is the first to take the
  // centred path.
  if (cur <= FIRST_LEVELS_AT_BOTTOM) {
    list->ForceUpdateScroll(Engine::Vector2(0.f, 0.f));
    return;
  }
  Engine::ScrollRect* scroll = list->Scroll();
  Engine::SceneObject* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!scroll || !viewport) return;
  // Leftover momentum would work against the tween.
  scroll->StopMovement();
  // The map may have been built this very frame, before the layout pass gave the screen's
  // rectangles their sizes: lay them out now, the formula needs the viewport's height.
  Engine::UiSystem::RunLayout();
  const float contentHeight = list->ContentHeight();
  const float top = LocateTarget(cur, list->defaultCellSize, viewport->Rect().GetRect().height,
                                 list->contentPadding.bottom, contentHeight);
  // The list's content hangs from its bottom edge, so its anchored y is that top edge
  // less the content's height.
  const Engine::Vector2 start = moved->Rect().AnchoredPosition();
  // In the example at LocateTarget this is 3500 - 4000 = -500: the content sinks by 500, and x
  // stays as it was.
  const Engine::Vector2 end(start.x, top - contentHeight);
  const Engine::Ref<Engine::SceneObject> target(moved);
  // Both callbacks go through the Ref and check it, so a content object destroyed during the
  // scroll is not touched.
  m_locate = Engine::Tween::To(
                 [target] { return target ? target->Rect().AnchoredPosition() : Engine::Vector2(); },
                 [target](Engine::Vector2 p) {
                   if (Engine::SceneObject* o = target.Get()) o->Rect().SetAnchoredPosition(p);
                 },
                 end, LOCATE_SECONDS)
                 .SetLink(moved->Id());
}

}  // namespace Tessera
