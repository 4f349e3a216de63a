// LotteryPlan: the level plan. A cash hint draws the first cash row with draws left,
// else the first point row; a point hint the first point row; anything else nothing.
#pragma once
#include "rewards/lottery/ILotteryPlan.h"

namespace Tessera {

class LotteryPlan final : public ILotteryPlan {
 public:
  // Each cash hint pays cash while cash draws are left (one used per hint), else points.
  std::vector<PlanRewardType> PredictRewardType(const std::vector<PlanRewardType>& hints) override;
  std::optional<LotteryCfg> GetLottery(const PlanRewardType& type) override;
};

}  // namespace Tessera
