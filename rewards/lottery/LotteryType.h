// LotteryType: what a prize row is used for. ErrorCode: the outcome of one draw.
#pragma once
#include <cstdint>

namespace Tessera {

enum class LotteryType : std::int32_t {
  Game = 0,         // level rewards
  Task = 1,         // daily task rewards
  Progress = 2,     // rewards of the daily progress bar
  Treasure = 3,     // treasure chests
  LimitReward = 4,  // limited-time reward
  TaskSingle = 5,   // cash reward of a single daily task
  TaskLocal = 6,    // coins the game grants without a host draw
};

// The host's own codes pass through unchanged, so this is an open set of int32 values.
enum class ErrorCode : std::int32_t {
  UnKnown = -1,        // the answer is not readable
  ClientError = 1,     // failure on the game's side
  TimeOut = 2,         // no answer within the time-out
  OK = 10000,          // a prize was paid (or a local row, which needs no host)
  LotteryLimit = 10014,  // the host refuses: the group's limit is reached
};

constexpr std::int32_t ToInt(ErrorCode code) { return static_cast<std::int32_t>(code); }
constexpr std::int32_t ToInt(LotteryType type) { return static_cast<std::int32_t>(type); }

}  // namespace Tessera
