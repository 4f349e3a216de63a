// A headless driver of level play's screens: every screen is written to a log as it is
// asked for and closed at once (the chain goes on inside the call), the settlement
// screen keeps its open/closed state, and the network tip stays open until the test
// answers it (or, with realTip, is the real dialog).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "play/ChainScreens.h"
#include "play/ChainViews.h"

namespace Tessera {

class RecordingScreens : public ChainScreens {
 public:
  enum class Settlement { Never, Open, Closed };

  void OpenNetTip(Next retry, Next giveUp) override {
    log.push_back("tip");
    if (realTip) return ChainViews::Game().OpenNetTip(std::move(retry), std::move(giveUp));
    tipOpen = true;
    m_retry = std::move(retry);
    m_giveUp = std::move(giveUp);
  }
  bool IsNetTipOpen() const override { return realTip ? ChainViews::Game().IsNetTipOpen() : tipOpen; }
  // The player's answer to the stand-in tip.
  void AnswerTip(bool retry) {
    tipOpen = false;
    Next answer = std::exchange(retry ? m_retry : m_giveUp, nullptr);
    m_retry = m_giveUp = nullptr;
    if (answer) answer();
  }

  void OpenSettlement(std::int32_t n) override {
    log.push_back("settlement " + std::to_string(n));
    settlement = Settlement::Open;
    if (onSettlement) onSettlement(n);
  }
  void CloseSettlement() override {
    log.push_back("close settlement");
    settlement = Settlement::Closed;
  }
  bool IsSettlementOpen() const override { return settlement == Settlement::Open; }
  bool IsSettlementClosed() const override { return settlement == Settlement::Closed; }

  void OpenReward(const LotteryCfg& cfg, Next next) override {
    static const char* kinds[] = {"cash", "point", "coin"};
    const int type = cfg.rewardType;
    log.push_back(std::string("reward ") + (type >= 0 && type <= 2 ? kinds[type] : "?") + " " +
                  std::to_string(cfg.cash));
    next();
  }
  void OpenLimitPrize(Next next) override {
    log.push_back("limit prize");
    next();
  }
  void OpenBonus(std::int32_t n, const LotteryCfg& bonusCfg, Next next) override {
    log.push_back("bonus " + std::to_string(n) + " group " + std::to_string(bonusCfg.group));
    next();
  }
  void OpenTreasure(std::int32_t n, Next next) override {
    log.push_back("treasure " + std::to_string(n));
    next();
  }
  void OpenLotteryScene() override { log.push_back("scratch card"); }

  void OfferDailyTasks() override { log.push_back("daily tasks"); }
  void OpenRating(int number) override { log.push_back("rating " + std::to_string(number)); }
  void OpenLimitChallenge() override { log.push_back("challenge"); }

  std::vector<std::string> log;
  Settlement settlement = Settlement::Never;
  bool tipOpen = false;
  bool realTip = false;
  // Runs when the settlement screen opens (a driver pressing its next button at once).
  std::function<void(std::int32_t)> onSettlement;

 private:
  Next m_retry, m_giveUp;
};

}  // namespace Tessera
