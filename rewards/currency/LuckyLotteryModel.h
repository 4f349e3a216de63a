// LuckyLotteryModel: the host's values, mirrored: cash (a decimal amount in the
// player's currency), points, the currency symbol and the rate that turns table cash
// into shown cash. Nothing here is stored: it is fetched from the host at every start
// and every return to the foreground, and is zero or empty until the first answer.
#pragma once
#include <cstdint>
#include <string>

#include "framework/models/BaseModel.h"

namespace Tessera {

class LuckyLotteryModel : public BaseModel<LuckyLotteryModel> {
 public:
  float Cash() const { return m_cash; }
  void SetCash(float value);  // raises Cash
  std::int32_t Point() const { return point; }
  void SetPoint(std::int32_t value);  // raises Point

  // "$" while there is no rate (a negative one), else what the host sent.
  const std::string& Currency() const;
  void SetCurrency(std::string value) { m_currency = std::move(value); }

  // Multiplier from table cash to shown cash; negative means no rate.
  float CurrencyRate = 0.f;
  // Currency symbol or code as the host sends it; the host answers write it directly.
  std::string m_currency;

 protected:
  LuckyLotteryModel() = default;

 private:
  float m_cash = 0.f;
  std::int32_t point = 0;
};

}  // namespace Tessera
