// LotteryProxy: holds the reward plan in force. Game entry puts a fresh LotteryPlan
// there; until then it holds one too, so a draw never finds no plan.
#pragma once
#include <memory>

#include "rewards/lottery/ILotteryPlan.h"

namespace Tessera {

class LotteryProxy {
 public:
  static LotteryProxy& Instance();

  ILotteryPlan& Plan() { return *m_plan; }
  void SetPlan(std::unique_ptr<ILotteryPlan> plan);

 private:
  LotteryProxy();
  std::unique_ptr<ILotteryPlan> m_plan;
};

}  // namespace Tessera
