/*
 * Holds one process-wide plan that is never empty: passing null to SetPlan puts a new LotteryPlan
 * in place.
 */
#include "rewards/lottery/LotteryProxy.h"

#include "rewards/lottery/LotteryPlan.h"

namespace Tessera {

LotteryProxy& LotteryProxy::Instance() {
  static LotteryProxy proxy;
  return proxy;
}

LotteryProxy::LotteryProxy() : m_plan(std::make_unique<LotteryPlan>()) {}

void LotteryProxy::SetPlan(std::unique_ptr<ILotteryPlan> plan) {
  m_plan = plan ? std::move(plan) : std::make_unique<LotteryPlan>();
}

}  // namespace Tessera
