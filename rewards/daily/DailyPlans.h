// The reward plans of the daily tasks: which prize row each task and each progress node
// is promised. In cash mode the rows come from the host's daily list (cash while the
// draws last, by task priority, then points); without it every prize is 5 local coins.
// The plans only decide; nothing here pays or touches a view.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "rewards/currency/TaskRewardType.h"
#include "rewards/daily/DailyTaskCfg.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

// One task's planned prize: its priority, its position in the planned list and the row.
class TaskPriority {
 public:
  std::int32_t priority = 0;
  std::int32_t orderId = 0;
  std::optional<LotteryCfg> rewardType;
};

class IDailyTaskPlan {
 public:
  virtual ~IDailyTaskPlan() = default;
  // One entry per task, in the order of taskList.
  virtual std::vector<TaskPriority> PrepareTaskReward(const std::vector<DailyTaskCfg>& taskList) = 0;
};

class IDailyProgressPlan {
 public:
  static constexpr int ProgressNum = 2;
  virtual ~IDailyProgressPlan() = default;
  // The reward type of the row last prepared for node index (UnKnown when none).
  virtual TaskRewardType GetRewardType(int index) = 0;
  virtual std::optional<LotteryCfg> PrepareProgressReward(int index) = 0;
};

class DailyTaskPlan final : public IDailyTaskPlan {
 public:
  // The cash row a task paid from TaskLocal rows falls back to when there is none.
  static constexpr std::int32_t LOCAL_FALLBACK_COINS = 20;
  std::vector<TaskPriority> PrepareTaskReward(const std::vector<DailyTaskCfg>& taskList) override;
};

class DailyProgressPlan final : public IDailyProgressPlan {
 public:
  TaskRewardType GetRewardType(int index) override;
  std::optional<LotteryCfg> PrepareProgressReward(int index) override;

 private:
  std::array<std::optional<LotteryCfg>, ProgressNum> m_cashType;
};

class LocalDailyTaskPlan final : public IDailyTaskPlan {
 public:
  static constexpr std::int32_t COINS = 5;
  std::vector<TaskPriority> PrepareTaskReward(const std::vector<DailyTaskCfg>& taskList) override;
};

class LocalDailyProgressPlan final : public IDailyProgressPlan {
 public:
  TaskRewardType GetRewardType(int index) override;
  std::optional<LotteryCfg> PrepareProgressReward(int index) override;

 private:
  std::array<std::optional<LotteryCfg>, ProgressNum> m_cashType;
};

// A coin row the game pays itself (group -1, TaskLocal).
LotteryCfg LocalCoinRow(std::int32_t coins);

}  // namespace Tessera
