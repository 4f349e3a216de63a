/*
 * Decides which prize each task and node promises. The cash-mode plans look rows up in the daily
 * list through DailyModel and fall back from cash to points; the local plans give a fixed coin
 * row. Both progress plans remember the last prize prepared for a node, so PrepareProgressReward
 * must run before GetRewardType can name a type.
 */
#include "rewards/daily/DailyPlans.h"

#include <algorithm>

#include "rewards/daily/DailyModel.h"

namespace Tessera {

LotteryCfg LocalCoinRow(std::int32_t coins) {
  LotteryCfg row;
  row.group = LotteryCfg::GAME_PAID_GROUP;
  row.rewardType = ToInt(TaskRewardType::Coin);
  row.lotteryType = ToInt(LotteryType::TaskLocal);
  // For a coin row, cash holds the number of coins.
  row.cash = coins;
  return row;
}

std::vector<TaskPriority> DailyTaskPlan::PrepareTaskReward(const std::vector<DailyTaskCfg>& taskList) {
  DailyModel& model = DailyModel::Instance();
  // Sized once and not grown afterwards, because cashQueue keeps pointers to its entries.
  std::vector<TaskPriority> out(taskList.size());
  std::vector<TaskPriority*> cashQueue;
  for (std::size_t i = 0; i < taskList.size(); ++i) {
    const DailyTaskCfg& task = taskList[i];
    TaskPriority& entry = out[i];
    entry.priority = task.rewardPriority;
    entry.orderId = static_cast<std::int32_t>(i);
    switch (task.LotteryType()) {
      case LotteryType::TaskLocal: {
        auto row = model.HasTaskLottery(TaskRewardType::Coin, LotteryType::TaskLocal);
        entry.rewardType = row ? *row : LocalCoinRow(LOCAL_FALLBACK_COINS);
        break;
      }
      case LotteryType::TaskSingle: {
        auto row = model.HasTaskLottery(TaskRewardType::Cash, LotteryType::TaskSingle);
        // The point fallback comes from the Task rows, not from TaskSingle.
        entry.rewardType = row ? row : model.HasTaskLottery(TaskRewardType::Point, LotteryType::Task);
        break;
      }
      case LotteryType::Task: {
        const TaskState* state = model.GetStateByTaskCfg(task);
        // A claimed task stays out of the queue, so it does not use up a cash draw that a waiting
        // task could promise.
        if (state && state->state == TaskStateEnum::Claimed) {
          LotteryCfg shown;  // only for the icon of what was paid
          shown.rewardType = state->rewardType;
          entry.rewardType = shown;
        } else {
          cashQueue.push_back(&entry);
        }
        break;
      }
      default:
        break;
    }
  }
  // Highest priority first; the stable sort keeps list order among equals.
  std::stable_sort(cashQueue.begin(), cashQueue.end(),
                   [](const TaskPriority* a, const TaskPriority* b) { return a->priority > b->priority; });
  std::int64_t remaining = model.GetRemainingTaskLottery(LotteryType::Task);
  // With 2 draws left and priorities 30, 20 and 10, the first two tasks promise cash and the third
  // points. If the look-up finds no row, the task has no prize.
  for (TaskPriority* entry : cashQueue) {
    entry->rewardType = remaining > 0 ? model.HasTaskLottery(TaskRewardType::Cash, LotteryType::Task)
                                      : model.HasTaskLottery(TaskRewardType::Point, LotteryType::Task);
    --remaining;
  }
  return out;
}

// UnKnown for an index out of range, or when no prize has been prepared for the node.
TaskRewardType DailyProgressPlan::GetRewardType(int index) {
  if (index < 0 || index >= ProgressNum || !m_cashType[static_cast<std::size_t>(index)])
    return TaskRewardType::UnKnown;
  return m_cashType[static_cast<std::size_t>(index)]->RewardType();
}

std::optional<LotteryCfg> DailyProgressPlan::PrepareProgressReward(int index) {
  DailyModel& model = DailyModel::Instance();
  // The node's own cash row comes first, then any progress point row, then a task point row.
  auto row = model.HasProgressLottery(TaskRewardType::Cash, index);
  if (!row) row = model.HasProgressLottery(TaskRewardType::Point, -1);
  if (!row) row = model.HasTaskLottery(TaskRewardType::Point, LotteryType::Task);
  // An empty result is stored too, replacing an earlier prize. An index out of range still gets
  // its row back, but it is not remembered.
  if (index >= 0 && index < ProgressNum) m_cashType[static_cast<std::size_t>(index)] = row;
  return row;
}

// Every task promises the same coins, whatever its type or state.
std::vector<TaskPriority> LocalDailyTaskPlan::PrepareTaskReward(const std::vector<DailyTaskCfg>& taskList) {
  std::vector<TaskPriority> out(taskList.size());
  for (std::size_t i = 0; i < taskList.size(); ++i) {
    out[i].priority = taskList[i].rewardPriority;
    out[i].orderId = static_cast<std::int32_t>(i);
    out[i].rewardType = LocalCoinRow(COINS);
  }
  return out;
}

TaskRewardType LocalDailyProgressPlan::GetRewardType(int index) {
  if (index < 0 || index >= ProgressNum || !m_cashType[static_cast<std::size_t>(index)])
    return TaskRewardType::UnKnown;
  return m_cashType[static_cast<std::size_t>(index)]->RewardType();
}

std::optional<LotteryCfg> LocalDailyProgressPlan::PrepareProgressReward(int index) {
  LotteryCfg row = LocalCoinRow(LocalDailyTaskPlan::COINS);
  if (index >= 0 && index < ProgressNum) m_cashType[static_cast<std::size_t>(index)] = row;
  return row;
}

}  // namespace Tessera
