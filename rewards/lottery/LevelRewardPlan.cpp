/*
 * Works out what a level promises and what it will pay. The overloads feed one another: the
 * player's stored state fills LevelRewardInputs, limitAchieved picks the region table, and the
 * last overload does the arithmetic.
 */
#include "rewards/lottery/LevelRewardPlan.h"

#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/currency/SwitchModel.h"

namespace Tessera {

PlanRewardType PlanLevelReward(const LevelRewardInputs& in) {
  return PlanLevelReward(in, ILevelRegionConfig::For(in.limitAchieved));
}

PlanRewardType PlanLevelReward(const LevelRewardInputs& in, const ILevelRegionConfig& region) {
  if (!in.cashMode) return {TaskRewardType::Coin, TaskRewardType::Coin};
  if (in.level < in.furthest) return {TaskRewardType::UnKnown, TaskRewardType::UnKnown};
  PlanRewardType plan;
  region.SetRewardHint(plan, in.level);
  if (plan.hintType == TaskRewardType::Cash) {
    // Cash levels between the furthest level and this one, less this one itself. Counts of 5 and 3
    // give d = 2, then 1: with 1 draw left the level pays Point, with 2 it pays Cash. At the
    // furthest level d is 0, so one draw is enough.
    std::int64_t d = static_cast<std::int64_t>(region.GetCashCount(in.level)) - region.GetCashCount(in.furthest);
    if (d > 0) --d;
    plan.realType = in.remainingCash <= d ? TaskRewardType::Point : TaskRewardType::Cash;
  } else {
    plan.realType = plan.hintType;
  }
  return plan;
}

PlanRewardType PlanLevelReward(std::int32_t level, std::int64_t remainingCash) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LevelRewardInputs in;
  in.level = level;
  in.furthest = prefs.LevelNumber();
  in.remainingCash = remainingCash;
  in.cashMode = SwitchModel::Instance().bShowCash();
  in.limitAchieved = prefs.IsLimitAchieved();
  return PlanLevelReward(in);
}

}  // namespace Tessera
