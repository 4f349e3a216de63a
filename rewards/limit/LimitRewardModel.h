// LimitRewardModel: the limited-time challenge for players who start without cash:
// finish LIMIT_FULL new levels within LIMIT_TIME seconds of its start to win one cash
// prize. The state lives in the player data store; the rules below are the whole
// challenge, called by the level-completion chain at its own points and by the two
// challenge dialogs, and callable without any view.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/models/BaseModel.h"
#include "rewards/currency/TaskRewardType.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class LimitRewardModel : public BaseModel<LimitRewardModel> {
 public:
  static constexpr std::int32_t LIMIT_START = 2;
  static constexpr std::int32_t LIMIT_FULL = 20;
  static constexpr std::int32_t LIMIT_TIME = 3600;

  enum class CountResult { NotRunning, Counted, Won, Failed };

  // Running and less than LIMIT_TIME seconds since its start, by the game clock.
  bool IsInNewHandLimit() const;
  // Seconds left of the challenge by the game clock (may be 0 or negative).
  double SecondsLeft() const;

  std::vector<LotteryCfg> GetLotteryList(TaskRewardType rewardType) const;
  const std::vector<LotteryCfg>& GameLottery() const;
  std::optional<LotteryCfg> HasLevelLottery(TaskRewardType rewardType) const;
  // The prize: the first Cash row of the limit list with draws left.
  std::optional<LotteryCfg> PrizeRow() const { return HasLevelLottery(TaskRewardType::Cash); }

  // Starts the challenge once: cash mode, a player who had no cash at game start and a
  // furthest level of at least LIMIT_START. Answers whether it started now (the caller
  // then opens the challenge dialog).
  bool TryStart(bool cashMode, bool newCashUser, std::int32_t furthestLevel);
  // A new furthest level was finished. Inside the hour it counts, and the LIMIT_FULL-th
  // wins at once; after the hour the first new level marks the challenge failed.
  CountResult CountNewLevel();
  // The prize is offered once, after the challenge was won. Answers whether to open
  // the prize dialog now (the flag is stored before the dialog shows).
  bool TryOfferPrize();
  // Pays the prize row: asks the host to draw it and counts the draw locally (unless the
  // game pays the row itself). Answers false when no row is left ("No reward!").
  bool PayPrize();

  // Raises NewHandLimitUpdate so countdowns refresh (also on returning to the foreground).
  void UpdateNewHandLimit() { DataUpdate(static_cast<int>(ENotice::NewHandLimitUpdate)); }
  // Run whenever the challenge state changes in a way the game screen shows (the
  // level-play model raises its own notice through this).
  std::function<void()> onStateChanged;

 protected:
  LimitRewardModel() = default;

 private:
  void StateChanged();
};

}  // namespace Tessera
