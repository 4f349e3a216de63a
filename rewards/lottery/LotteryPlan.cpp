/*
 * Forecasts which reward each hint will pay and picks the row to draw for it. Both methods read
 * the counters through LotteryModel and leave them unchanged; counting a draw is left to the
 * caller.
 */
#include "rewards/lottery/LotteryPlan.h"

#include "rewards/lottery/LotteryModel.h"

namespace Tessera {

std::vector<PlanRewardType> LotteryPlan::PredictRewardType(const std::vector<PlanRewardType>& hints) {
  const LotteryModel& model = LotteryModel::Instance();
  std::int64_t remaining = model.RemainingLottery(model.GetLotteryList(TaskRewardType::Cash));
  std::vector<PlanRewardType> out;
  out.reserve(hints.size());
  for (const PlanRewardType& hint : hints) {
    PlanRewardType plan(hint.hintType, hint.hintType);
    if (hint.hintType == TaskRewardType::Cash) {
      // The stock is read once and used up locally: with one cash draw left, the hints Cash,
      // Point, Cash are planned as Cash, Point, Point.
      plan.realType = remaining <= 0 ? TaskRewardType::Point : TaskRewardType::Cash;
      --remaining;
    }
    out.push_back(plan);
  }
  return out;
}

std::optional<LotteryCfg> LotteryPlan::GetLottery(const PlanRewardType& type) {
  const LotteryModel& model = LotteryModel::Instance();
  switch (type.hintType) {
    case TaskRewardType::Point: return model.HasLottery(model.GetLotteryList(TaskRewardType::Point));
    case TaskRewardType::Cash: {
      if (auto row = model.HasLottery(model.GetLotteryList(TaskRewardType::Cash))) return row;
      return model.HasLottery(model.GetLotteryList(TaskRewardType::Point));
    }
    default: return std::nullopt;
  }
}

}  // namespace Tessera
