/*
 * Forwards the game's daily events to DailyModel and pays prizes through the payer set in the
 * option. A payment is booked when the payer answers, not when it is asked.
 */
#include "rewards/daily/DailyTaskProxy.h"

#include "engine/core/Log.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/daily/DailyModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryModel.h"

namespace Tessera {

// Created on first use and not deleted, so it stays usable while other static objects are
// destroyed at exit.
DailyTaskProxy& DailyTaskProxy::Instance() {
  static DailyTaskProxy* instance = new DailyTaskProxy();
  return *instance;
}

// Until game entry fills them in, the plans are the local ones, so a look-up never
// finds no plan.
DailyTaskProxy::DailyTaskProxy()
    : m_progressPlan(std::make_unique<LocalDailyProgressPlan>()),
      m_taskPlan(std::make_unique<LocalDailyTaskPlan>()) {}

void DailyTaskProxy::OnInit() {
  DailyModel::Instance().LoadAllTask();
}

void DailyTaskProxy::OnLoadAB(bool bShowCash) {
  m_bShowCash = bShowCash;
  LotteryCfgTable::Instance().LoadABCfg();
}

void DailyTaskProxy::OnFirstSignInToday() {
  DailyModel::Instance().ResetProgress();
}

void DailyTaskProxy::FinishTask(TaskType taskType) {
  DailyModel::Instance().CompleteTask(taskType);
}

// Without a payer the callback still gets its answer, false, so a caller waiting for it is not
// left hanging.
void DailyTaskProxy::GetDailyReward(const LotteryCfg& cfg, DailyRewardCallback callback) {
  if (!m_dailyOption.GetDailyReward) {
    Engine::Log::Error("[DailyTaskProxy] GetDailyReward | no payer set");
    if (callback) callback(false, std::nullopt);
    return;
  }
  // cfg is captured by copy, because the payer may answer after the caller's row is gone. The draw
  // count and coins are updated before the callback, which therefore sees the new totals.
  m_dailyOption.GetDailyReward(cfg, [cfg, callback](bool ok, std::optional<LotteryResultInfo> info) {
    if (ok && cfg.LotteryType() != LotteryType::TaskLocal) {
      LotteryModel& counters = LotteryModel::Instance();
      counters.AddTimesInTodayTimes(cfg.group);
      counters.AddTimesLast(cfg.group);
    }
    if (ok && cfg.RewardType() == TaskRewardType::Coin) {
      CurrencyModel& coins = CurrencyModel::Instance();
      coins.SetCoin(coins.Coin() + cfg.cash);
    }
    if (callback) callback(ok, info);
  });
}

float DailyTaskProxy::GetRealCash(const LotteryCfg& cfg) const {
  const float base = static_cast<float>(cfg.cash) / 100.f;
  // A cash of 250 is 2.5; a rate of 4 makes it 10, while a negative rate leaves 2.5.
  return m_dailyOption.CurrencyRate >= 0.f ? base * m_dailyOption.CurrencyRate : base;
}

}  // namespace Tessera
