/*
 * Moves tasks and nodes through their states: Normal, ToClaim once the goal is met, Claimed once
 * paid, and Normal again after the rest. CompleteTask counts play events, ClaimTask stamps the
 * claim time, and OnTaskFinish counts claims to open the nodes. The states live in _store, which
 * is saved as one text, while the claim count is kept separately in the player data. The prize
 * look-ups filter the daily list and leave the choice of a row to LotteryModel.
 */
#include "rewards/daily/DailyModel.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "framework/clock/TimeMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryModel.h"

namespace Tessera {
namespace {

TaskState FreshTask(std::int32_t key) {
  TaskState s;
  s.taskId = key;
  s.stateType = TaskState::TASK;
  return s;
}

TaskState FreshNode(int index) {
  TaskState s;
  // Nodes get negative ids, -1 for node 0 and -2 for node 1.
  s.taskId = -1 - index;
  s.stateType = TaskState::PROGRESS;
  return s;
}

}  // namespace

void DailyModel::LoadAllTask() {
  std::vector<DailyTaskCfg> rows;
  for (const DailyTaskCfg* row : ConfigMgr::Instance().GetAllConfig<DailyTaskCfg>()) rows.push_back(*row);
  LoadAllTask(std::move(rows));
}

void DailyModel::LoadAllTask(std::vector<DailyTaskCfg> rows) {
  // Set before the states are made or loaded, since AddMissingStates walks these rows.
  m_taskList = std::move(rows);
  if (PlayerPrefsMgr::Instance().TaskList().empty())
    InitState();
  else
    LoadState();
}

void DailyModel::InitState() {
  _store = DailyStore{};
  AddMissingStates();
  SaveState();
}

void DailyModel::LoadState() {
  std::string error;
  auto store = DailyStore::FromJson(PlayerPrefsMgr::Instance().TaskList(), &error);
  if (!store) {
    // Losing one day's task progress beats keeping the game from starting.
    Engine::Log::Error("[DailyModel] LoadState | stored tasks not readable (" + error + "), starting afresh");
    // InitState also saves, so the unreadable text is overwritten and does not fail again at the
    // next start.
    InitState();
    return;
  }
  _store = std::move(*store);
  if (AddMissingStates()) SaveState();
}

bool DailyModel::AddMissingStates() {
  std::unordered_set<std::int32_t> known;
  for (const TaskState& s : _store.task) known.insert(s.taskId);
  bool added = false;
  for (const DailyTaskCfg& row : m_taskList) {
    // insert reports false for a known key, so rows sharing a key also share one state.
    if (known.insert(row.key).second) {
      _store.task.push_back(FreshTask(row.key));
      added = true;
    }
  }
  // The current size is the next index: an empty list gets node 0, then node 1.
  while (static_cast<int>(_store.progress.size()) < ProgressNum) {
    _store.progress.push_back(FreshNode(static_cast<int>(_store.progress.size())));
    added = true;
  }
  return added;
}

void DailyModel::SaveState() {
  PlayerPrefsMgr::Instance().SetTaskList(_store.ToJson());
}

// The pointer leads into _store.task, so changes through it are real but still need SaveState. It
// is invalid once the list grows or is loaded again.
TaskState* DailyModel::GetStateByTaskCfg(const DailyTaskCfg& cfg) {
  for (TaskState& s : _store.task)
    if (s.taskId == cfg.key) return &s;
  return nullptr;
}

void DailyModel::Upload(const char* operation, int entrance) const {
  DailyTaskProxy::Instance().DailyOption().Upload(operation, entrance);
}

// One event counts for every row of the type, so two level tasks with different conditions advance
// together.
void DailyModel::CompleteTask(TaskType taskType) {
  bool counted = false;
  for (const DailyTaskCfg& row : m_taskList) {
    if (row.Type() != taskType) continue;
    TaskState* state = GetStateByTaskCfg(row);
    ENGINE_FAIL_IF(!state, , "[DailyModel] CompleteTask | no state for task ", row.key);
    counted = true;
    // A rested task starts over before counting, so this event becomes its first: completed goes
    // to 0 and then to 1.
    if (IsPassAfterClaim(*state)) {
      state->state = TaskStateEnum::Normal;
      state->completed = 0;
    }
    // A task waiting to be claimed or still resting takes no further counts.
    if (state->state != TaskStateEnum::Normal) continue;
    state->completed += 1;
    // With condition 3, the third event makes the task claimable.
    if (state->completed == row.condition) {
      state->state = TaskStateEnum::ToClaim;
      Upload("puzzle_mission_completed", row.rewardPriority);
    }
  }
  // No row of this type: nothing changed, so nothing is saved or raised.
  if (!counted) return;
  SaveState();
  DataUpdate(ENotice::DailyProgressUpdate);
}

bool DailyModel::IsPassAfterClaim(const TaskState& state) const {
  return state.state == TaskStateEnum::Claimed &&
         TimeMgr::Instance().NowTime().SecondsSince(state.claimTime) >= Interval;
}

void DailyModel::ClaimTask(TaskState& state) {
  state.state = TaskStateEnum::Claimed;
  state.claimTime = TimeMgr::Instance().NowTime();
  SaveState();
}

void DailyModel::ResetTask(TaskState& state) {
  state.state = TaskStateEnum::Normal;
  state.completed = 0;
  SaveState();
}

// A node opens on the exact claim count: the 2nd claim opens node 0 and the 5th opens node 1. A
// node that is not Normal at that moment is left as it is.
void DailyModel::OnTaskFinish() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  const int count = prefs.TaskCount() + 1;
  prefs.SetTaskCount(count);
  for (int j = 0; j < ProgressNum && j < static_cast<int>(_store.progress.size()); ++j) {
    TaskState& node = _store.progress[static_cast<std::size_t>(j)];
    if (count == progress_node_index[static_cast<std::size_t>(j)] && node.state == TaskStateEnum::Normal) {
      node.state = TaskStateEnum::ToClaim;
      Upload("puzzle_mission_completed", static_cast<int>(m_taskList.size()) + j + 1);
    }
  }
  SaveState();
}

bool DailyModel::HasTaskToClaim() const {
  for (const TaskState& s : _store.task)
    if (s.state == TaskStateEnum::ToClaim) return true;
  for (const TaskState& s : _store.progress)
    if (s.state == TaskStateEnum::ToClaim) return true;
  return false;
}

// Only claimed entries whose 24 hours are over change; unclaimed progress stays. The group
// recorded at the claim tells which of today's counters to clear.
void DailyModel::CheckToResetTask() {
  LotteryModel& counters = LotteryModel::Instance();
  for (TaskState& s : _store.task) {
    if (!IsPassAfterClaim(s)) continue;
    s.completed = 0;
    s.state = TaskStateEnum::Normal;
    counters.CleanTimesInTodayTimes(s.lotteryId);
  }
  for (TaskState& s : _store.progress) {
    if (!IsPassAfterClaim(s)) continue;
    s.state = TaskStateEnum::Normal;
    counters.CleanTimesInTodayTimes(s.lotteryId);
  }
  SaveState();
}

// Starts the bar again from 0. Counts and prizes not yet claimed lapse, while claimed entries keep
// resting until their 24 hours are over.
void DailyModel::ResetProgress() {
  PlayerPrefsMgr::Instance().SetTaskCount(0);
  for (TaskState& s : _store.progress)
    if (s.state != TaskStateEnum::Claimed) s.state = TaskStateEnum::Normal;
  for (TaskState& s : _store.task) {
    if (s.state == TaskStateEnum::Claimed) continue;
    s.completed = 0;
    s.state = TaskStateEnum::Normal;
  }
  SaveState();
}

std::vector<LotteryCfg> DailyModel::GetTaskLottery(LotteryType lotteryType, TaskRewardType rewardType) const {
  std::vector<LotteryCfg> out;
  for (const LotteryCfg& row : LotteryCfgTable::Instance().DailyLotteryList())
    if (row.LotteryType() == lotteryType && row.RewardType() == rewardType) out.push_back(row);
  return out;
}

std::optional<LotteryCfg> DailyModel::HasTaskLottery(TaskRewardType rewardType,
                                                     LotteryType lotteryType) const {
  return LotteryModel::Instance().HasLottery(GetTaskLottery(lotteryType, rewardType));
}

// Counts cash rows only; the task plan uses it to decide how many tasks may promise cash.
std::int64_t DailyModel::GetRemainingTaskLottery(LotteryType lotteryType) const {
  return LotteryModel::Instance().RemainingLottery(GetTaskLottery(lotteryType, TaskRewardType::Cash));
}

std::vector<LotteryCfg> DailyModel::GetProgressLottery(TaskRewardType rewardType) const {
  return GetTaskLottery(LotteryType::Progress, rewardType);
}

// A negative index searches all progress rows of the type. Otherwise only the row at that position
// is tried: index 1 with a single row gives nothing, even if row 0 could still pay.
std::optional<LotteryCfg> DailyModel::HasProgressLottery(TaskRewardType rewardType, int index) const {
  const std::vector<LotteryCfg> rows = GetProgressLottery(rewardType);
  if (index < 0) return LotteryModel::Instance().HasLottery(rows);
  if (index >= static_cast<int>(rows.size())) return std::nullopt;
  return LotteryModel::Instance().HasLottery({rows[static_cast<std::size_t>(index)]});
}

}  // namespace Tessera
