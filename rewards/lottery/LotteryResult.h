// LotteryResult: the host's answer to one draw, {"id", "errorCode", "reward":
// {"content", "timestamp"}}. LotteryResultInfo: what a paid draw tells the caller.
#pragma once
#include <cstdint>
#include <string>

namespace Tessera {

struct LotteryReward {
  std::string content;         // the prize amount as decimal text
  std::int64_t timestamp = 0;  // not read
};

struct LotteryResult {
  std::int32_t id = 0;
  std::int32_t errorCode = 0;
  LotteryReward reward;
};

class LotteryResultInfo {
 public:
  float reward = 0.f;  // the prize amount the host reported
};

}  // namespace Tessera
