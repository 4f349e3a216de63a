// TaskRewardType: what a reward slot pays (the vocabulary of the whole reward
// economy), and PlanRewardType: the plan of one slot, what it really pays and what the
// player is shown before it is paid.
#pragma once
#include <cstdint>

namespace Tessera {

enum class TaskRewardType : std::int32_t {
  UnKnown = -1,  // no reward
  Cash = 0,      // paid by the host
  Point = 1,     // paid by the host
  Coin = 2,      // paid by the game
};

constexpr std::int32_t ToInt(TaskRewardType type) { return static_cast<std::int32_t>(type); }

class PlanRewardType {
 public:
  TaskRewardType realType = TaskRewardType::UnKnown;
  TaskRewardType hintType = TaskRewardType::UnKnown;

  PlanRewardType() = default;
  PlanRewardType(TaskRewardType real, TaskRewardType hint) : realType(real), hintType(hint) {}
  bool operator==(const PlanRewardType&) const = default;
};

}  // namespace Tessera
