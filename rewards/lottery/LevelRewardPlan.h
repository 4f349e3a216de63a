// The reward plan of a level: what the level map promises for level k (the hint) and
// what it really pays. A cash level stays cash only while the cash draws left outnumber
// the cash levels before it; replays pay nothing; without cash mode every level pays
// coins. Plain arithmetic, callable without views (the level map, the settlement
// screen, the economy tools).
#pragma once
#include <cstdint>

#include "play/ILevelRegionConfig.h"
#include "rewards/currency/TaskRewardType.h"

namespace Tessera {

struct LevelRewardInputs {
  std::int32_t level = 1;          // k, the level planned
  std::int32_t furthest = 1;       // L, the furthest level reached
  std::int64_t remainingCash = 0;  // R, the cash draws left
  bool cashMode = true;            // SwitchModel's bShowCash
  bool limitAchieved = false;      // which region table applies
};

PlanRewardType PlanLevelReward(const LevelRewardInputs& in);
PlanRewardType PlanLevelReward(const LevelRewardInputs& in, const ILevelRegionConfig& region);

// The same from the player's current state (cash mode, furthest level, challenge).
PlanRewardType PlanLevelReward(std::int32_t level, std::int64_t remainingCash);

}  // namespace Tessera
