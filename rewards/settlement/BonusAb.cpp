#include "rewards/settlement/BonusAb.h"

namespace Tessera {

bool BonusAb::FollowsCashReward(std::int32_t cashRewardCount) const {
  if (cashRewardCount < open_when) return false;
  // An interval of 0 or less from the host would divide by zero: only open_when counts.
  if (show_interval <= 0) return cashRewardCount == open_when;
  return (static_cast<std::int64_t>(cashRewardCount) - open_when) % show_interval == 0;
}

}  // namespace Tessera
