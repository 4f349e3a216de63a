// TaskOrder: the display order of the daily task list: tasks still to do or to claim
// in table order, then the resting ones in table order.
#pragma once
#include <cstdint>
#include <vector>

#include "rewards/daily/TaskType.h"

namespace Tessera {

class TaskOrder {
 public:
  std::int32_t orderId = 0;  // position in the task table
  TaskStateEnum state = TaskStateEnum::Normal;

  // Positions in the table, in display order.
  static std::vector<std::int32_t> Sort(const std::vector<TaskOrder>& tasks);
};

}  // namespace Tessera
