// ENotice: the change codes models send to their views, and the keys of requests
// pending at the native host. One number space on purpose: a model change and a host
// callback never share a value, except the two host keys noted below.
#pragma once
#include <cstdint>

namespace Tessera {

enum class ENotice : std::int32_t {
  None = 0,
  RingData = 1,
  LockyDog = 2,
  Lottery = 3,
  LotteryTween = 4,
  Gems = 5,
  GemsTween = 6,
  Point = 7,
  Cash = 8,
  Coin = 9,
  UnlockKeys = 10,
  DailyProgressUpdate = 11,
  NewHandLimitUpdate = 12,
  // Keys of pending host requests (the numbering jumps on purpose).
  PayDollar = 102,
  WatchVideo = 103,
  UserInfo = 104,
  UserReward = 105,
  CurrencyRate = 106,
  SubscribeData = 107,
  // Shares its key with SubscribeData: the host answers both on 107.
  FullAdClose = 107,
};

constexpr std::int32_t ToInt(ENotice notice) {
  return static_cast<std::int32_t>(notice);
}

}  // namespace Tessera
