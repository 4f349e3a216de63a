// CurrencyControl: the coin rewards the game pays itself. OpenCoinReward adds the
// coins at once (nothing is lost if the player never closes the display) and shows
// them in the reward display; the callback runs when the player closes it.
#pragma once
#include <cstdint>
#include <functional>

#include "framework/models/BaseControl.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class CurrencyControl : public BaseControl<CurrencyControl> {
 public:
  void OpenCoinReward(std::int32_t coinReward, std::function<void()> callback);
  // The prize row the display shows for a coin reward.
  static LotteryCfg CoinRewardCfg(std::int32_t coinReward);

 protected:
  void Init() override {}
};

}  // namespace Tessera
