// SettlementText: the lines of the settlement screen, as plain functions so the screen
// and tests share them.
#pragma once
#include <cstdint>
#include <string>

namespace Tessera::SettlementText {

// Tenths of a percent of the category done at this level: (level - start) * 1000 /
// count in floating point, rounded to the nearest integer. A category without levels
// gives 0 rather than dividing by zero.
std::int32_t CompletionTenths(std::int32_t levelNumber, std::int32_t categoryStart, std::int32_t categoryCount);
// "<size=62><color=#FFF603>{0:F1}%</color></size> proceeded to complete".
std::string CompletionLine(std::int32_t tenths);
// "{0} puzzle" with the bundle name in lower case.
std::string CategoryLine(const std::string& bundleName);
// "{0} Free Coins".
std::string VideoLine(std::int32_t coins);

}  // namespace Tessera::SettlementText
