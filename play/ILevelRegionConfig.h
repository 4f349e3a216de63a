// ILevelRegionConfig: per level number, whether a level promises cash, points or
// nothing, and how many cash levels there are up to a level. Two tables implement it:
// LevelRegionConfig before the limited-time challenge is won, LimitRegionConfig after.
// Each table's GetCashCount counts exactly the levels its SetRewardHint marks Cash.
#pragma once
#include <cstdint>

#include "rewards/currency/TaskRewardType.h"

namespace Tessera {

// A run of level numbers that one rule of a table covers, from first to last (0: no end).
struct LevelRegion {
  std::int32_t first = 1;
  std::int32_t last = 0;
  bool operator==(const LevelRegion&) const = default;
};

class ILevelRegionConfig {
 public:
  virtual ~ILevelRegionConfig() = default;
  // Cash levels from level 1 up to and including levelNumber (0 below level 1).
  virtual std::int32_t GetCashCount(std::int32_t levelNumber) const = 0;
  // Writes the hint type of level `key` into planReward.hintType.
  virtual void SetRewardHint(PlanRewardType& planReward, std::int32_t key) const = 0;
  // The region whose rule gives levelNumber its hint (levels below 1 fall in the first).
  virtual LevelRegion GetRegion(std::int32_t levelNumber) const = 0;

  // The table in force: the limited-time one once the challenge is won.
  static const ILevelRegionConfig& For(bool limitAchieved);
};

}  // namespace Tessera
