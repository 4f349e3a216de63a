// DailyModel: the daily tasks of the day and the two progress nodes: counting,
// completing, claiming, resting 24 hours (by the game clock) and the day reset, plus
// the prize look-ups in the daily prize list. Every change is written back to the
// player data at once ("_task_list", "_task_count"); changes the screen must redraw
// raise DailyProgressUpdate.
//
// Rows added to the table after the store was made get a fresh state when the store is
// loaded; states of rows that left the table are kept (harmless, and they come back if
// the row does).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/models/BaseModel.h"
#include "rewards/currency/TaskRewardType.h"
#include "rewards/daily/DailyStore.h"
#include "rewards/daily/DailyTaskCfg.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class DailyModel : public BaseModel<DailyModel> {
 public:
  static constexpr double Interval = 86400.0;  // seconds of rest after a claim
  static constexpr int PROGRESS_FULL = 5;
  static constexpr std::array<int, 2> progress_node_index = {2, 5};
  static constexpr int ProgressNum = static_cast<int>(progress_node_index.size());

  // Rows from the table "DailyTaskCfg", then the stored states (or fresh ones).
  void LoadAllTask();
  // The same over given rows (tools, tests).
  void LoadAllTask(std::vector<DailyTaskCfg> rows);
  void InitState();
  void LoadState();
  void SaveState();

  const std::vector<DailyTaskCfg>& taskList() const { return m_taskList; }
  std::vector<TaskState>& StateList() { return _store.task; }
  std::vector<TaskState>& ProgressStateList() { return _store.progress; }
  // The state of the task with cfg's key, or nullptr.
  TaskState* GetStateByTaskCfg(const DailyTaskCfg& cfg);

  void CompleteTask(TaskType taskType);
  // Claimed, and at least 24 hours since the claim.
  bool IsPassAfterClaim(const TaskState& state) const;
  // Claimed now; stored.
  void ClaimTask(TaskState& state);
  void ResetTask(TaskState& state);
  void OnTaskFinish();
  bool HasTaskToClaim() const;
  void CheckToResetTask();
  void ResetProgress();

  // Prize rows of the daily list, in list order.
  std::vector<LotteryCfg> GetTaskLottery(LotteryType lotteryType, TaskRewardType rewardType) const;
  std::optional<LotteryCfg> HasTaskLottery(TaskRewardType rewardType, LotteryType lotteryType) const;
  std::int64_t GetRemainingTaskLottery(LotteryType lotteryType) const;
  std::vector<LotteryCfg> GetProgressLottery(TaskRewardType rewardType) const;
  std::optional<LotteryCfg> HasProgressLottery(TaskRewardType rewardType, int index) const;

 protected:
  DailyModel() = default;

 private:
  // Fresh states for table rows the store does not know, and the node states it lacks.
  bool AddMissingStates();
  void Upload(const char* operation, int entrance) const;

  std::vector<DailyTaskCfg> m_taskList;
  DailyStore _store;
};

}  // namespace Tessera
