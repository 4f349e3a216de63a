/*
 * Fills a prize row from a host record or a local table, compares rows field by field and works
 * out the cash amount to show.
 */
#include "rewards/lottery/LotteryCfg.h"

#include "rewards/currency/LuckyLotteryModel.h"

namespace Tessera {

void LotteryCfg::CloneFrom(const LotteryABCfg& cfg) {
  group = cfg.group;
  cash = cfg.cash;
  limitInDay = cfg.limitinday;
  limitTimes = cfg.limittimes;
  rewardType = cfg.rewardtype;
  lotteryType = cfg.lotterytype;
}

float LotteryCfg::GetRealCash() const {
  const float base = static_cast<float>(cash) / 100.f;
  const float rate = LuckyLotteryModel::Instance().CurrencyRate;
  // A negative rate means no conversion: cash 250 shows as 2.5 then, and as 10 with a rate of 4. A
  // rate of 0 is applied and gives 0.
  return rate < 0.f ? base : base * rate;
}

void LotteryCfg::Read(const ConfigFields& in) {
  in.Field("key", key);
  in.Field("group", group);
  in.Field("limitInDay", limitInDay);
  in.Field("limitTimes", limitTimes);
  in.Field("cash", cash);
  in.Field("rewardType", rewardType);
  in.Field("lotteryType", lotteryType);
}

bool LotteryCfg::operator==(const LotteryCfg& o) const {
  return key == o.key && group == o.group && limitInDay == o.limitInDay && limitTimes == o.limitTimes &&
         cash == o.cash && rewardType == o.rewardType && lotteryType == o.lotteryType;
}

}  // namespace Tessera
