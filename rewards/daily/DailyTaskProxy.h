// DailyTaskProxy: how the rest of the game reaches the daily tasks: set-up at game
// entry, the day's first sign-in, counting, paying a prize, and the reward plans in
// force (cash mode or local coins). A plain process-wide singleton.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "rewards/daily/DailyPlans.h"
#include "rewards/daily/DailyTaskOption.h"
#include "rewards/daily/TaskType.h"

namespace Tessera {

class DailyTaskProxy {
 public:
  static DailyTaskProxy& Instance();

  DailyTaskOption& DailyOption() { return m_dailyOption; }
  void SetDailyOption(DailyTaskOption option) { m_dailyOption = std::move(option); }
  IDailyProgressPlan& DailyProgress() { return *m_progressPlan; }
  IDailyTaskPlan& DailyTask() { return *m_taskPlan; }
  void SetDailyProgress(std::unique_ptr<IDailyProgressPlan> plan) { m_progressPlan = std::move(plan); }
  void SetDailyTask(std::unique_ptr<IDailyTaskPlan> plan) { m_taskPlan = std::move(plan); }
  bool ShowCash() const { return m_bShowCash; }

  void OnInit();
  // Cash mode as it is at game entry, and the prize rows of this run.
  void OnLoadAB(bool bShowCash);
  void OnFirstSignInToday();
  // Tasks whose rest is over start again; the screen opens when a prize waits.
  void OnGameLaunch();
  void TryToShowDailyTaskView();
  void FinishTask(TaskType taskType);
  // Pays cfg through the option. A paid host row counts one draw of its group; a paid
  // coin prize is added to the coins (the game pays those itself).
  void GetDailyReward(const LotteryCfg& cfg, DailyRewardCallback callback);
  // cash / 100, times the rate of game entry when that is 0 or more.
  float GetRealCash(const LotteryCfg& cfg) const;

 private:
  DailyTaskProxy();
  DailyTaskOption m_dailyOption;
  std::unique_ptr<IDailyProgressPlan> m_progressPlan;
  std::unique_ptr<IDailyTaskPlan> m_taskPlan;
  bool m_bShowCash = false;
};

}  // namespace Tessera
