#include "rewards/currency/LotteryAb.h"

namespace Tessera {

bool LotteryAb::OpensSceneAfterLevel(std::int32_t n) const {
  if (!bSwitch) return false;
  if (n == open_when) return true;
  // An interval of 0 or less from the host would divide by zero: only open_when counts.
  if (show_interval <= 0 || n < open_when) return false;
  return (static_cast<std::int64_t>(n) - open_when) % show_interval == 0;
}

}  // namespace Tessera
