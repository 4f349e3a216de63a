/*
 * Shows the screens around a finished level through the view manager and hands each continuation
 * to the view that will run it. When such a view cannot be had, ChainViewSkipped runs the
 * continuation in its place, so the chain does not stall. Calls without a continuation just do
 * nothing more when their view is missing.
 */
#include "play/ChainViews.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "host/prompts/NetTipDialog.h"
#include "host/prompts/RateDialog.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/limit/LimitRetrieveDialog.h"
#include "rewards/limit/LimitRewardDialog.h"
#include "rewards/settlement/BonusRewardView.h"
#include "rewards/settlement/SettlementView.h"
#include "rewards/treasure/TreasureView.h"

namespace Tessera {

namespace {

// A screen that cannot be shown must not stop the chain.
void ChainViewSkipped(const char* what, const ChainScreens::Next& next) {
  Engine::Log::Warning(std::string("[GameControl] ") + what + " cannot be shown; the chain goes on");
  // Calling an empty std::function throws, so an absent continuation is passed over. Otherwise it
  // runs at once, inside the Open call that found no view.
  if (next) next();
}

}  // namespace

ChainViews& ChainViews::Game() {
  // Built on the first call and kept until the program ends, so it can stay installed without an
  // owner.
  static ChainViews views;
  return views;
}

void ChainViews::OpenNetTip(Next retry, Next giveUp) {
  NetTipDialog* tip = UIMgr::GetView<NetTipDialog>();
  if (!tip) {
    // Nobody can offer a retry: the level pays no draw, as if the player closed the tip.
    ChainViewSkipped("the network tip", giveUp);
    return;
  }
  // The last argument shows the exit button. With false the player could not give up, because the
  // tip's Back handling also does nothing while that button is hidden.
  tip->Open(std::move(retry), std::move(giveUp), true);
}

bool ChainViews::IsNetTipOpen() const {
  return UIMgr::GetState<NetTipDialog>() == EViewState::Open;
}

void ChainViews::OpenSettlement(std::int32_t levelNumber) {
  if (SettlementView* view = UIMgr::GetView<SettlementView>()) view->Open(levelNumber);
}

void ChainViews::CloseSettlement() {
  // A settlement that is not open is left alone, so the caller need not check first.
  if (!IsSettlementOpen()) return;
  if (SettlementView* view = UIMgr::GetView<SettlementView>()) view->Close();
}

bool ChainViews::IsSettlementOpen() const {
  return UIMgr::GetState<SettlementView>() == EViewState::Open;
}

bool ChainViews::IsSettlementClosed() const {
  return UIMgr::GetState<SettlementView>() == EViewState::Close;
}

void ChainViews::OpenReward(const LotteryCfg& cfg, Next next) {
  CashRewardView* view = UIMgr::GetView<CashRewardView>();
  if (!view) {
    // next is still whole here because it is moved only after this check. Moving it earlier would
    // leave the fallback nothing dependable to run, and the chain could stop.
    ChainViewSkipped("the reward display", next);
    return;
  }
  view->Open(cfg, std::move(next));
}

void ChainViews::OpenLimitPrize(Next next) {
  // Level play has marked the prize as offered already: open the dialog itself, not
  // through its TryOpen, which would find the offer taken and skip it.
  LimitRetrieveDialog* dialog = UIMgr::GetView<LimitRetrieveDialog>();
  if (!dialog) {
    ChainViewSkipped("the limited-time prize", next);
    return;
  }
  dialog->Open(std::move(next));
}

void ChainViews::OpenBonus(std::int32_t levelNumber, const LotteryCfg& bonusCfg, Next next) {
  BonusRewardView* view = UIMgr::GetView<BonusRewardView>();
  if (!view) {
    ChainViewSkipped("the level bonus", next);
    return;
  }
  view->Open(levelNumber, bonusCfg, std::move(next));
}

void ChainViews::OpenTreasure(std::int32_t levelNumber, Next next) {
  TreasureView* view = UIMgr::GetView<TreasureView>();
  if (!view) {
    ChainViewSkipped("the treasure chests", next);
    return;
  }
  view->Open(levelNumber, std::move(next));
}

void ChainViews::OpenLotteryScene() {
  // This scene belongs to the host, so no view is looked up. If the host cannot be reached, the
  // call logs an error and play stays where it is.
  StageToPlatform::OpenScrollScene(1);
}

void ChainViews::OfferDailyTasks() {
  DailyTaskProxy::Instance().TryToShowDailyTaskView();
}

void ChainViews::OpenRating(int number) {
  // The dialog's OnShow counts the prompt, so when there is no dialog the count stays as it was.
  if (RateDialog* rate = UIMgr::GetView<RateDialog>()) rate->Open(number);
}

void ChainViews::OpenLimitChallenge() {
  LimitRewardDialog* dialog = UIMgr::GetView<LimitRewardDialog>();
  if (!dialog) {
    // No continuation waits on this dialog, so a warning is enough and there is nothing to run.
    Engine::Log::Warning("[GameControl] the limited-time challenge cannot be shown");
    return;
  }
  dialog->Open();
}

}  // namespace Tessera
