// TaskType: what counts toward a daily task. TaskStateEnum: where a task or progress
// node is in its day: in progress, prize waiting, or resting after the claim.
#pragma once
#include <cstdint>

namespace Tessera {

enum class TaskType : std::int32_t {
  LEVEL_FINISH = 1,       // every finished level, replays included
  REVIVAL = 2,            // not counted
  DAILY_LOGIN = 3,        // not counted
  GET_COIN_BY_VIDEO = 4,  // every coin video watched to the end
};

enum class TaskStateEnum : std::int32_t {
  Normal = 0,   // in progress
  ToClaim = 1,  // complete, prize waiting
  Claimed = 2,  // prize taken, resting for 24 hours
};

constexpr std::int32_t ToInt(TaskType type) {
  return static_cast<std::int32_t>(type);
}
constexpr std::int32_t ToInt(TaskStateEnum state) {
  return static_cast<std::int32_t>(state);
}

}  // namespace Tessera
