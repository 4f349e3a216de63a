// HeadlessScreens: the screens around a finished level answered at once, with the choices
// of a simulated player, through the calls each screen makes without its view. The level's
// reward display and the scratch-card scene only pass; the limited-time prize is paid; the
// settlement screen's coin video, the bonus, the chests and the waiting daily prizes are
// taken by the profile's chances; the host's answers arrive as the simulator runs frames.
#pragma once
#include <cstdint>
#include <random>

#include "play/ChainScreens.h"
#include "tools/economy/SimProfile.h"

namespace Tools::Economy {

// What the screens did during one level.
struct ScreenTally {
  bool bonusOffered = false;
  bool bonusTaken = false;
  bool coinVideo = false;  // the settlement screen's coins for a video
  int chestsOpened = 0;
  bool limitPrize = false;
  bool lotteryScene = false;
  int rating = 0;  // the rating prompt shown (1 or 2), else 0
  bool limitStarted = false;
  int tasksClaimed = 0;  // daily task rows and prize nodes claimed
};

class HeadlessScreens : public Tessera::ChainScreens {
 public:
  HeadlessScreens(const SimProfile& profile, std::mt19937& random) : m_profile(profile), m_random(random) {}

  void BeginLevel() {
    m_tally = {};
    m_settlementOpen = false;
    m_settlementClosed = false;
  }
  const ScreenTally& Tally() const { return m_tally; }

  void OpenNetTip(Next retry, Next giveUp) override;
  bool IsNetTipOpen() const override { return false; }
  void OpenSettlement(std::int32_t levelNumber) override;
  void CloseSettlement() override;
  bool IsSettlementOpen() const override { return m_settlementOpen; }
  bool IsSettlementClosed() const override { return m_settlementClosed; }
  void OpenReward(const Tessera::LotteryCfg& cfg, Next next) override;
  void OpenLimitPrize(Next next) override;
  void OpenBonus(std::int32_t levelNumber, const Tessera::LotteryCfg& bonusCfg, Next next) override;
  void OpenTreasure(std::int32_t levelNumber, Next next) override;
  void OpenLotteryScene() override { m_tally.lotteryScene = true; }
  // The daily tasks screen, when a prize waits: each waiting row in list order, then each
  // waiting node, claimed by the profile's chance.
  void OfferDailyTasks() override;
  void OpenRating(int number) override { m_tally.rating = number; }
  void OpenLimitChallenge() override { m_tally.limitStarted = true; }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p; }

  const SimProfile& m_profile;
  std::mt19937& m_random;
  ScreenTally m_tally;
  bool m_settlementOpen = false;
  bool m_settlementClosed = false;
};

}  // namespace Tools::Economy
