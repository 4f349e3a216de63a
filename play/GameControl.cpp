/*
 * Starts a level by number and settles the books of a finished one before its result screens open.
 * StartLevel stores the number in GameModel; OnLevelFinish, reached through the puzzle hook, reads
 * it back, draws the reward into the same model and moves the stored progress on. The draw must
 * come before OpenSettlement, because the settlement chain reads m_canGetCash, lastLevelNumber and
 * the model's cfg. While the network tip is open a coroutine holds the chain back.
 */
#include "play/GameControl.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/host/HostObject.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/Analytics.h"
#include "host/StageToPlatform.h"
#include "play/ChainScreens.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "puzzle/GameManager.h"
#include "puzzle/PuzzleHooks.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/limit/LimitRewardModel.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/lottery/LotteryModel.h"
#include "rewards/settlement/SettlementView.h"

namespace Tessera {

static_assert(GameControl::LIMIT_START == LimitRewardModel::LIMIT_START &&
                  GameControl::LIMIT_FULL == LimitRewardModel::LIMIT_FULL &&
                  GameControl::LIMIT_TIME == LimitRewardModel::LIMIT_TIME,
              "the challenge has one set of rules");

namespace {

Engine::Routine WaitForNetTip(std::int32_t n) {
  while (GameControl::Instance().Screens().IsNetTipOpen()) co_await Engine::NextFrame();
  GameControl::Instance().OpenSettlementInternal(n);
}

}  // namespace

void GameControl::InstallLevelFinish() {
  Blocks::PuzzleHooks::SetLevelFinish([] { GameControl::Instance().OnLevelFinish(); });
  // Leaving the settlement screen by its next button comes back here.
  SettlementView::OnLeave() = [](const PlanRewardType& lastMode, std::int32_t finished) {
    GameControl::Instance().LoadScene(true, lastMode, finished);
  };
}

bool GameControl::StartLevel(std::int32_t levelNumber) {
  const LevelContext& context = GameHelper::GetLevelContext(levelNumber);
  ENGINE_REJECT_IF(!context.packInfo, false, "[GameControl] StartLevel | no level for number ", levelNumber);
  auto* manager = Blocks::GameManager::Instance();
  ENGINE_REJECT_IF(!manager, false, "[GameControl] StartLevel | no level manager in the scene");
  // Set after both checks, so a start refused by them keeps the old number, and before the manager
  // starts the level, so OnLevelFinish cannot read a stale one.
  GameModel::Instance().LevelNumber = levelNumber;
  return manager->StartLevel(context.packInfo, context.levelData);
}

void GameControl::OnLevelFinish() {
  auto& model = GameModel::Instance();
  auto& prefs = PlayerPrefsMgr::Instance();

  m_canGetCash = false;
  const auto realType = model.CashMode.realType;
  if (realType != TaskRewardType::UnKnown && realType != TaskRewardType::Coin) {
    // Must be set before CheckLottery: the tip's give-up callback may run inside that call, and
    // setting the flag afterwards would undo it.
    m_canGetCash = true;
    CheckLottery();
  }

  const std::int32_t n = model.LevelNumber;
  const std::int32_t furthest = prefs.LevelNumber();
  // Keeps the furthest level as it was before the step below. Finishing new level 30 leaves 30
  // here and 31 in the prefs, so the test n < lastLevelNumber in TryOpenTreasure is false for it,
  // but true for a replay of level 12.
  lastLevelNumber = furthest;
  if (n == furthest) {
    prefs.SetLevelNumber(n + 1);
    // With a list of 100 levels and one pass, finishing level 100 raises the passes to 2 and
    // LevelCount() to 200.
    if (n == GameHelper::LevelCount()) prefs.SetLevelRecycle(prefs.LevelRecycle() + 1);
    if (n % 2 == 0) CurrencyModel::Instance().AddKey(1);
    CheckLimit();
  }

  Analytics::UploadWithDate("puzzle_level_funnel", std::to_string(n));
  Analytics::UploadWithDate("puzzle_level_completed", "");

  // Level 20 sends af_lvcompleted_20. The format must keep its {0}: without it find returns npos
  // and replace throws.
  if (std::find(af_condition.begin(), af_condition.end(), n) != af_condition.end()) {
    std::string name = AF_EVENT_FORMAT;
    name.replace(name.find("{0}"), 3, std::to_string(n));
    StageToPlatform::UploadAfEvent(name);
  }

  DailyTaskProxy::Instance().FinishTask(TaskType::LEVEL_FINISH);
  OpenSettlement(n);
}

void GameControl::CheckLottery() {
  if (Engine::Network::IsReachable()) {
    TryGetLottery();
    return;
  }
  // Retry runs the whole check again, so a device still offline gets the tip once more. Giving up
  // makes OpenSettlementInternal skip the reward and the bonus.
  Screens().OpenNetTip([] { GameControl::Instance().CheckLottery(); },
                       [] { GameControl::Instance().m_canGetCash = false; });
}

void GameControl::TryGetLottery() {
  auto& model = GameModel::Instance();
  const PlanRewardType plan = model.CashMode;
  // A bonus row kept from an earlier level must not pay for this one.
  model.bonusCfg.reset();
  model.cfg =
      LotteryControl::Instance().TryGetLottery(plan, 3, [plan](bool paid, std::optional<LotteryResultInfo>) {
        auto& prefs = PlayerPrefsMgr::Instance();
        if (paid && plan.realType == TaskRewardType::Cash && !prefs.HasRate())
          prefs.SetCashLevel(prefs.CashLevel() + 1);
      });
  if (plan.realType == TaskRewardType::Cash) {
    // The second row of the level's draws is kept for TryOpenBonus; with fewer than two rows
    // bonusCfg stays empty.
    const auto draws = LotteryModel::Instance().GetLevelLottery(TaskRewardType::Cash, 2);
    if (draws.size() >= 2) model.bonusCfg = draws[1];
  }
}

bool GameControl::IsInNewHandLimit() {
  return LimitRewardModel::Instance().IsInNewHandLimit();
}

void GameControl::CheckLimit() {
  // The challenge's own model counts (and reports a failure); the game screen's badge
  // follows this model's notice.
  if (LimitRewardModel::Instance().CountNewLevel() == LimitRewardModel::CountResult::Won)
    GameModel::Instance().UpdateNewHandLimit();
}

void GameControl::OpenSettlement(std::int32_t n) {
  // Ends a wait left from an earlier finish, which would otherwise open that level's chain too
  // once the tip closes.
  StopCoroutine(m_settlement);
  if (!Screens().IsNetTipOpen()) {
    OpenSettlementInternal(n);
    return;
  }
  m_settlement = StartCoroutine(WaitForNetTip(n));
}

}  // namespace Tessera
