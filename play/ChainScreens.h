// ChainScreens: every screen level play opens around a finished level, each as "open it,
// then continue". GameControl decides which screen comes and in what order; an
// implementation only shows it and runs `next` when the player is done with it.
//
// The game's own implementation is ChainViews (the real views through the view manager).
// A headless driver (the economy simulator, tests) takes its choice at once: it plays the
// screen's part through the models (pays the bonus, opens chests, answers the tip) and runs
// `next` before returning. A `next` may run inside the call that received it.
//
// Install one with GameControl::SetScreens; the installer keeps it alive while installed.
#pragma once
#include <cstdint>
#include <functional>

#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class ChainScreens {
 public:
  using Next = std::function<void()>;

  virtual ~ChainScreens() = default;

  // The network tip with its close button: the player retries or gives up.
  virtual void OpenNetTip(Next retry, Next giveUp) = 0;
  virtual bool IsNetTipOpen() const = 0;

  // The settlement screen of the finished level (its next button leads on by itself).
  virtual void OpenSettlement(std::int32_t levelNumber) = 0;
  virtual void CloseSettlement() = 0;
  virtual bool IsSettlementOpen() const = 0;
  // Closed after it was open (a screen never opened is neither open nor closed).
  virtual bool IsSettlementClosed() const = 0;

  // The single-reward display (the level's prize, or coins).
  virtual void OpenReward(const LotteryCfg& cfg, Next next) = 0;
  // The limited-time prize dialog.
  virtual void OpenLimitPrize(Next next) = 0;
  // The level bonus for bonusCfg.
  virtual void OpenBonus(std::int32_t levelNumber, const LotteryCfg& bonusCfg, Next next) = 0;
  // The treasure chests.
  virtual void OpenTreasure(std::int32_t levelNumber, Next next) = 0;
  // The host's scratch-card scene (nothing follows it in the chain).
  virtual void OpenLotteryScene() = 0;

  // On the way back from the settlement screen: the daily tasks when a prize waits, the
  // rating prompt (1: first, 2: second) and the limited-time challenge just started.
  virtual void OfferDailyTasks() = 0;
  virtual void OpenRating(int number) = 0;
  virtual void OpenLimitChallenge() = 0;
};

}  // namespace Tessera
