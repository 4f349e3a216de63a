// The texts of cash amounts: balance bars put the currency right before the amount
// ("$12.50"), reward displays leave one blank ("EUR 1.25"); both with two decimals.
#pragma once
#include <string>

namespace Tessera {

std::string FormatCashBalance(const std::string& currency, float cash);
std::string FormatCashReward(const std::string& currency, float amount);
// Two decimals, rounded to nearest; never "-0.00".
std::string FormatAmount(float amount);

}  // namespace Tessera
