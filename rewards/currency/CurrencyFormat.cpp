/*
 * Turns a cash amount into display text: FormatAmount makes the two-decimal number and the other
 * two put the currency before it.
 */
#include "rewards/currency/CurrencyFormat.h"

#include <cmath>
#include <cstdio>

namespace Tessera {

std::string FormatAmount(float amount) {
  if (!std::isfinite(amount)) amount = 0.f;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(amount));
  std::string text = buffer;
  // A tiny negative such as -0.004 rounds to "-0.00".
  if (text == "-0.00") text = "0.00";
  return text;
}

std::string FormatCashBalance(const std::string& currency, float cash) { return currency + FormatAmount(cash); }

std::string FormatCashReward(const std::string& currency, float amount) {
  return currency + " " + FormatAmount(amount);
}

}  // namespace Tessera
