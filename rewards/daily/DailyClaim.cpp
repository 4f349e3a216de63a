/*
 * Builds the daily list and carries out claims. A claim first asks the proxy to pay; the state in
 * DailyModel changes only in the payer's callback, which looks the entry up afresh and checks that
 * it still waits.
 */
#include "rewards/daily/DailyClaim.h"

#include "rewards/daily/DailyModel.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/daily/TaskOrder.h"

namespace Tessera::DailyClaim {

std::vector<DailyListRow> PlanList() {
  DailyModel& model = DailyModel::Instance();
  const auto& tasks = model.taskList();
  std::vector<TaskOrder> orders;
  orders.reserve(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // A task without a state is sorted as Normal, that is, as not claimed.
    const TaskState* state = model.GetStateByTaskCfg(tasks[i]);
    orders.push_back({static_cast<std::int32_t>(i), state ? state->state : TaskStateEnum::Normal});
  }
  std::vector<DailyTaskCfg> ordered;
  ordered.reserve(tasks.size());
  for (std::int32_t i : TaskOrder::Sort(orders)) ordered.push_back(tasks[static_cast<std::size_t>(i)]);

  // Planned over the sorted list, so an orderId is a position in ordered and not in the table.
  const std::vector<TaskPriority> prizes = DailyTaskProxy::Instance().DailyTask().PrepareTaskReward(ordered);
  std::vector<DailyListRow> rows;
  rows.reserve(ordered.size());
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    DailyListRow row{ordered[i], std::nullopt};
    for (const TaskPriority& p : prizes)
      if (p.orderId == static_cast<std::int32_t>(i)) row.prize = p.rewardType;
    rows.push_back(std::move(row));
  }
  return rows;
}

void ClaimTask(const DailyTaskCfg& cfg, const LotteryCfg& prize, Done done) {
  DailyTaskProxy::Instance().GetDailyReward(
      prize, [cfg, prize, done](bool ok, std::optional<LotteryResultInfo>) {
        DailyModel& model = DailyModel::Instance();
        TaskState* state = ok ? model.GetStateByTaskCfg(cfg) : nullptr;
        // A second answer for the same task finds it Claimed and ends here, so it cannot count
        // twice toward the bar.
        if (!state || state->state != TaskStateEnum::ToClaim) {
          if (done) done(false);
          return;
        }
        // Set before model.ClaimTask, which saves: the list later shows the paid type, and
        // CheckToResetTask clears the counter of this group.
        state->rewardType = prize.rewardType;
        state->lotteryId = prize.group;
        model.ClaimTask(*state);
        model.OnTaskFinish();
        if (done) done(true);
        DailyTaskProxy::Instance().DailyOption().Upload("puzzle_mission_claim", cfg.rewardPriority);
      });
}

void ClaimNode(int j, const LotteryCfg& prize, Done done) {
  DailyTaskProxy::Instance().GetDailyReward(
      prize, [j, prize, done](bool ok, std::optional<LotteryResultInfo>) {
        DailyModel& model = DailyModel::Instance();
        auto& nodes = model.ProgressStateList();
        // The range test must come before nodes is indexed; a refusal ends the same way as a bad
        // j.
        if (!ok || j < 0 || j >= static_cast<int>(nodes.size()) ||
            nodes[static_cast<std::size_t>(j)].state != TaskStateEnum::ToClaim) {
          if (done) done(false);
          return;
        }
        TaskState& node = nodes[static_cast<std::size_t>(j)];
        node.rewardType = prize.rewardType;
        node.lotteryId = prize.group;
        model.ClaimTask(node);
        if (done) done(true);
        // Nodes are numbered after the tasks: with 6 tasks, node 0 reports 8 - 1 = 7 and node 1
        // reports 8.
        DailyTaskProxy::Instance().DailyOption().Upload("puzzle_mission_claim",
                                                        static_cast<int>(model.taskList().size()) + j + 1);
      });
}

}  // namespace Tessera::DailyClaim
