// CashRewardView: shows one won prize (cash, points or coins) above everything else of
// its screen; a tap anywhere closes it and then runs the caller's callback. Shared by
// the daily tasks, the level rewards and the coin videos.
//
// Template "UI/CashRewardView": the frame "Panel" with the full-screen button "Mask"
// and "Reward/icon_money" (the prize image) with its "Text".
#pragma once
#include <functional>
#include <string>

#include "framework/views/Dialog.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessera {

class CashRewardView : public Dialog {
 public:
  static constexpr int SORTING_RAISE = 40;

  EViewType ViewType() const override { return EViewType::Guide; }

  using Dialog::Open;
  void Open(const LotteryCfg& cfg, std::function<void()> callback);

  // The text shown for a prize: "{currency} {cash:F2}" at the game-entry rate for cash,
  // the whole amount for points and coins.
  static std::string RewardText(const LotteryCfg& cfg);

  void Init() override;
  void OnShow() override;
  void OnClose() override {}
  void OnDestroy() override {}

 private:
  Engine::Ref<Engine::Image> rewardIcon;
  Engine::Ref<Engine::Text> rewardText;
  LotteryCfg m_cfg;
  std::function<void()> m_callback;
};

}  // namespace Tessera
