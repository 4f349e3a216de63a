// ChainViews: the chain's screens as the game shows them: the real views, opened through
// the view manager. Used by GameControl unless other screens are installed.
// Without a view manager (tools, tests without a UI) a view cannot open: the request is
// logged and the chain goes on at once, as if the player had closed it.
#pragma once
#include "play/ChainScreens.h"

namespace Tessera {

class ChainViews : public ChainScreens {
 public:
  // The one instance GameControl falls back to.
  static ChainViews& Game();

  void OpenNetTip(Next retry, Next giveUp) override;
  bool IsNetTipOpen() const override;

  void OpenSettlement(std::int32_t levelNumber) override;
  void CloseSettlement() override;
  bool IsSettlementOpen() const override;
  bool IsSettlementClosed() const override;

  void OpenReward(const LotteryCfg& cfg, Next next) override;
  void OpenLimitPrize(Next next) override;
  void OpenBonus(std::int32_t levelNumber, const LotteryCfg& bonusCfg, Next next) override;
  void OpenTreasure(std::int32_t levelNumber, Next next) override;
  void OpenLotteryScene() override;

  void OfferDailyTasks() override;
  void OpenRating(int number) override;
  void OpenLimitChallenge() override;
};

}  // namespace Tessera
