/*
 * Keeps the mirrored values: each setter here stores first and then raises its notice, so a
 * listener finds the new value.
 */
#include "rewards/currency/LuckyLotteryModel.h"

namespace Tessera {

void LuckyLotteryModel::SetCash(float value) {
  m_cash = value;
  DataUpdate(ENotice::Cash);
}

void LuckyLotteryModel::SetPoint(std::int32_t value) {
  point = value;
  DataUpdate(ENotice::Point);
}

const std::string& LuckyLotteryModel::Currency() const {
  static const std::string dollar = "$";
  return CurrencyRate < 0.f ? dollar : m_currency;
}

}  // namespace Tessera
