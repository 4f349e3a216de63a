/*
 * Sorts a copy of the tasks and returns only their table positions.
 */
#include "rewards/daily/TaskOrder.h"

#include <algorithm>

namespace Tessera {

std::vector<std::int32_t> TaskOrder::Sort(const std::vector<TaskOrder>& tasks) {
  std::vector<TaskOrder> sorted = tasks;
  std::stable_sort(sorted.begin(), sorted.end(), [](const TaskOrder& a, const TaskOrder& b) {
    const bool ra = a.state == TaskStateEnum::Claimed, rb = b.state == TaskStateEnum::Claimed;
    // If just one task is claimed, the other goes first: positions 0 (claimed), 1 and 2 come out
    // as 1, 2, 0.
    return ra != rb ? rb : a.orderId < b.orderId;
  });
  std::vector<std::int32_t> out;
  out.reserve(sorted.size());
  for (const TaskOrder& t : sorted) out.push_back(t.orderId);
  return out;
}

}  // namespace Tessera
