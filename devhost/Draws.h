// Draws: the server side of a lottery draw. A group's rule (reward type, amount range,
// limits per day and in total) comes from "draws.GROUP", or else from the first lottery
// row of that group (its amount as a fixed prize, its limits). The account is the
// authority: a group at its limit is refused with 10014 and content "0"; otherwise the
// prize is credited (cash converted by the account's rate) and the counters move.
#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace DevHost {

class Account;
class Config;

inline constexpr int DRAW_OK = 10000;
inline constexpr int DRAW_LIMIT = 10014;
inline constexpr int DRAW_NO_GROUP = 10001;

struct DrawOutcome {
  int errorCode = DRAW_OK;
  std::string content = "0";     // the prize as decimal text
  std::int64_t rewardType = -1;  // the group's rule: 0 cash, 1 points, 2 coins; -1 no such group
};

DrawOutcome RunDraw(std::int32_t group, std::int64_t serverMs, const Config& config, Account& account,
                    std::mt19937_64& random);

}  // namespace DevHost
