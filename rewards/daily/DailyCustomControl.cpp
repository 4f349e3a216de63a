/*
 * Wires the daily tasks to the rest of the game. Init hands the proxy an option full of callbacks,
 * then the cash-mode plans; LocalDailyControl replaces the plans alone and leaves the option in
 * place. OnGo leads a task to its screen through the two replaceable functions.
 */
#include "rewards/daily/DailyCustomControl.h"

#include "framework/config/ConfigMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "play/GameControl.h"
#include "play/GameModel.h"
#include "play/map/LevelItem.h"
#include "rewards/currency/CurrencyControl.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/display/CashRewardView.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/lottery/LotteryPlan.h"
#include "rewards/lottery/LotteryProxy.h"

namespace Tessera {

void DailyCustomControl::Init() {
  LotteryProxy::Instance().SetPlan(std::make_unique<LotteryPlan>());
  const LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  DailyTaskOption option;
  // Currency and rate are copied here, so values the host sends later reach the option only when
  // Init runs again.
  option.Currency = lucky.Currency();
  option.CurrencyRate = lucky.CurrencyRate;
  option.GetDailyReward = [](const LotteryCfg& cfg, DailyRewardCallback callback) {
    LotteryControl::Instance().GetTreasureReward(cfg, {});
    // Answers success at once and without a lottery result, so a claim does not wait for the host.
    if (callback) callback(true, std::nullopt);
  };
  option.GetMessage = [](const std::string& key) { return ConfigMgr::Instance().GetMessage(key); };
  option.onRewardViewOpen = [](const LotteryCfg& cfg) {
    if (CashRewardView* view = UIMgr::GetView<CashRewardView>()) view->Open(cfg, {});
  };
  option.Upload103 = [](const std::string& operation, const std::string& entrance) {
    Analytics::UploadWithDate(operation, entrance, {}, {});
  };
  // Captures this, so the control must outlive the option held by the proxy.
  option.onTaskItemGoClick = [this](const DailyTaskCfg& cfg) { OnGo(cfg); };
  DailyTaskProxy& proxy = DailyTaskProxy::Instance();
  proxy.SetDailyOption(std::move(option));
  proxy.SetDailyTask(std::make_unique<DailyTaskPlan>());
  proxy.SetDailyProgress(std::make_unique<DailyProgressPlan>());
}

// Task types other than these two lead nowhere. The functions are tested first because calling an
// empty std::function throws.
void DailyCustomControl::OnGo(const DailyTaskCfg& cfg) const {
  switch (cfg.Type()) {
    case TaskType::GET_COIN_BY_VIDEO:
      if (goCoinVideo) goCoinVideo();
      break;
    case TaskType::LEVEL_FINISH:
      if (goLevel) goLevel();
      break;
    default:
      break;
  }
}

void DailyCustomControl::GoCoinVideo() { CurrencyControl::Instance().OpenCoinReward(); }

void DailyCustomControl::GoLevel() {
  const std::int32_t level = PlayerPrefsMgr::Instance().LevelNumber();
  // If the level does not start, the model keeps its present plan and draw count.
  if (!GameControl::Instance().StartLevel(level)) return;
  // Planned with the figure the map captured when it was last shown, as its own button
  // plans; the draws left now go with it.
  GameModel& model = GameModel::Instance();
  model.CashMode = LevelItem::GetRewardPlan(level, LevelItem::RemainingCashLottery);
  model.RemainingCashLottery = LevelItem::CountRemainingCashLottery();
}

// Must run after DailyCustomControl::Init, which would otherwise put the cash plans back.
void LocalDailyControl::Init() {
  DailyTaskProxy& proxy = DailyTaskProxy::Instance();
  proxy.SetDailyTask(std::make_unique<LocalDailyTaskPlan>());
  proxy.SetDailyProgress(std::make_unique<LocalDailyProgressPlan>());
}

}  // namespace Tessera
