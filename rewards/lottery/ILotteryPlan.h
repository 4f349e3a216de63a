// ILotteryPlan: which prize row a reward plan draws, and what a run of promised hints
// will really pay given the draws left.
#pragma once
#include <optional>
#include <vector>

#include "rewards/currency/TaskRewardType.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class ILotteryPlan {
 public:
  virtual ~ILotteryPlan() = default;
  virtual std::vector<PlanRewardType> PredictRewardType(const std::vector<PlanRewardType>& hints) = 0;
  virtual std::optional<LotteryCfg> GetLottery(const PlanRewardType& type) = 0;
};

}  // namespace Tessera
