// BonusAb: the host's level-bonus settings: after how many cash level rewards the
// first bonus is offered, how many cash rewards lie between two bonuses, and how many
// bonuses a day allows.
#pragma once
#include <cstdint>

namespace Tessera {

struct BonusAb {
  std::int32_t open_when = 4;      // "cash_open"
  std::int32_t show_interval = 3;  // "cash_interval"
  std::int32_t daily_limit = 10;   // "daily_limit"

  // Whether the cashRewardCount-th cash reward is followed by a bonus (daily limit and
  // the rows aside): on open_when and every show_interval rewards after it.
  bool FollowsCashReward(std::int32_t cashRewardCount) const;
};

}  // namespace Tessera
