// TaskState: the stored state of one daily task or one progress node. DailyStore: all
// of them, as kept in the player data ("_task_list") as JSON with the field names
// below; claimTime is written as "yyyy-MM-dd HH:mm:ss", so it reads back to the second.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/clock/DateTime.h"
#include "rewards/daily/TaskType.h"

namespace Tessera {

class TaskState {
 public:
  static constexpr std::int32_t TASK = 1;
  static constexpr std::int32_t PROGRESS = 2;

  std::int32_t taskId = 0;  // the task's key; -1 - i for progress node i
  DateTime claimTime;
  TaskStateEnum state = TaskStateEnum::Normal;
  std::int32_t stateType = TASK;
  std::int32_t rewardType = 0;  // TaskRewardType of the prize claimed
  std::int32_t completed = 0;   // count so far (tasks only)
  std::int32_t lotteryId = 0;   // group of the prize row claimed

  bool operator==(const TaskState&) const = default;
};

class DailyStore {
 public:
  std::vector<TaskState> task;
  std::vector<TaskState> progress;

  std::string ToJson() const;
  // nullopt (with the reason in error) for text that is not a store: bad JSON, a
  // missing array, a field of the wrong kind or out of range, a bad date.
  static std::optional<DailyStore> FromJson(const std::string& text, std::string* error = nullptr);
};

}  // namespace Tessera
