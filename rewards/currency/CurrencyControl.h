// CurrencyControl: the coin rewards the game pays itself. OpenCoinReward adds the
// coins at once (nothing is lost if the player never closes the display) and shows
// them in the reward display; the callback runs when the player closes it. Without
// arguments it offers coins for a video (the coin buttons, the coin-video daily task).
#pragma once
#include <cstdint>
#include <functional>

#include "framework/models/BaseControl.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class CurrencyControl : public BaseControl<CurrencyControl> {
 public:
  static constexpr std::int32_t VIDEO_COINS = 20;

  void OpenCoinReward(std::int32_t coinReward, std::function<void()> callback);
  // The coin-video offer for VIDEO_COINS, with no follow-up, staying open after a video.
  void OpenCoinReward();
  // The prize row the display shows for a coin reward.
  static LotteryCfg CoinRewardCfg(std::int32_t coinReward);

 protected:
  void Init() override {}
};

}  // namespace Tessera
