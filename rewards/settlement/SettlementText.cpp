/*
 * Formats the settlement screen's text from plain numbers and names, with no view and no stored
 * state.
 */
#include "rewards/settlement/SettlementText.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace Tessera::SettlementText {

std::int32_t CompletionTenths(std::int32_t levelNumber, std::int32_t categoryStart, std::int32_t categoryCount) {
  if (categoryCount <= 0) return 0;
  // Working in double keeps the fraction until the one rounding: level 5 with start 0 and count 8
  // gives 625, shown as 62.5.
  const double p = (static_cast<double>(levelNumber) - categoryStart) * 1000.0 / categoryCount;
  return static_cast<std::int32_t>(std::lround(p));
}

std::string CompletionLine(std::int32_t tenths) {
  char figure[32];
  std::snprintf(figure, sizeof figure, "%.1f", tenths / 10.0);
  return std::string("<size=62><color=#FFF603>") + figure + "%</color></size> proceeded to complete";
}

std::string CategoryLine(const std::string& bundleName) {
  std::string lower = bundleName;
  // tolower is undefined for negative char values, hence the unsigned cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower + " puzzle";
}

std::string VideoLine(std::int32_t coins) { return std::to_string(coins) + " Free Coins"; }

}  // namespace Tessera::SettlementText
