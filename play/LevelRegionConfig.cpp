/*
 * Works out by arithmetic alone which level numbers promise cash or points, in two tables that
 * thin the cash out at different speeds. Both split the level line at fixed borders: SetRewardHint
 * picks a level's type, GetCashCount sums the cash levels without a loop, and GetRegion names the
 * run a level falls in. A border or modulus changed in one method has to change in the others too,
 * or the count drifts away from the hints.
 */
#include "play/LevelRegionConfig.h"

namespace Tessera {
namespace {

// Hint of level k from its remainder: which remainders promise cash, which points;
// the rest promise nothing.
TaskRewardType ByRemainder(std::int32_t k, std::int32_t modulus, std::initializer_list<std::int32_t> points) {
  const std::int32_t r = k % modulus;
  if (r == 0) return TaskRewardType::Cash;
  for (std::int32_t p : points)
    if (r == p) return TaskRewardType::Point;
  return TaskRewardType::UnKnown;
}

TaskRewardType FirstHundred(std::int32_t k) { return k % 2 != 0 ? TaskRewardType::Cash : TaskRewardType::Point; }

}  // namespace

std::int32_t LevelRegionConfig::GetCashCount(std::int32_t n) const {
  if (n < 1) return 0;
  if (n <= 100) return (n + 1) / 2;
  // 50 is what levels 1 to 100 add up to. Level 110 gives (110 - 100) / 5 + 50 = 52, the two added
  // ones being 105 and 110.
  if (n <= 1100) return (n - 100) / 5 + 50;
  return (n - 1100) / 10 + 250;
}

void LevelRegionConfig::SetRewardHint(PlanRewardType& planReward, std::int32_t k) const {
  if (k < 1) planReward.hintType = TaskRewardType::UnKnown;
  else if (k <= 100) planReward.hintType = FirstHundred(k);
  else if (k <= 1100) planReward.hintType = ByRemainder(k, 5, {1, 3});
  else planReward.hintType = ByRemainder(k, 10, {1, 3, 5, 6, 8});
}

LevelRegion LevelRegionConfig::GetRegion(std::int32_t k) const {
  if (k <= 100) return {1, 100};
  if (k <= 1100) return {101, 1100};
  return {1101, 0};
}

std::int32_t LimitRegionConfig::GetCashCount(std::int32_t n) const {
  if (n < 1) return 0;
  if (n <= 100) return (n + 1) / 2;
  if (n <= 500) return (n - 100) / 5 + 50;
  if (n <= 1000) return (n - 500) / 10 + 130;
  // 180 is 50 up to level 100, 80 more up to 500 and 50 more up to 1000. Level 1040 gives 40 / 20
  // + 180 = 182.
  return (n - 1000) / 20 + 180;
}

void LimitRegionConfig::SetRewardHint(PlanRewardType& planReward, std::int32_t k) const {
  if (k < 1) planReward.hintType = TaskRewardType::UnKnown;
  else if (k <= 100) planReward.hintType = FirstHundred(k);
  else if (k <= 500) planReward.hintType = ByRemainder(k, 5, {1, 3});
  else if (k <= 1000) planReward.hintType = ByRemainder(k, 10, {1, 3, 5, 6, 8});
  else planReward.hintType = ByRemainder(k, 20, {1, 3, 5, 6, 8, 10, 13, 15, 16, 18});
}

LevelRegion LimitRegionConfig::GetRegion(std::int32_t k) const {
  if (k <= 100) return {1, 100};
  if (k <= 500) return {101, 500};
  if (k <= 1000) return {501, 1000};
  return {1001, 0};
}

const ILevelRegionConfig& ILevelRegionConfig::For(bool limitAchieved) {
  static const LevelRegionConfig level;
  static const LimitRegionConfig limit;
  if (limitAchieved) return limit;
  return level;
}

}  // namespace Tessera
