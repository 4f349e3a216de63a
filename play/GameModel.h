// GameModel: the level being played (or last finished) and its reward plan. Lives for
// the process; the controller and the reward screens read and write it.
#pragma once
#include <cstdint>
#include <optional>

#include "framework/models/BaseModel.h"
#include "rewards/currency/TaskRewardType.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class GameModel : public BaseModel<GameModel> {
 public:
  bool InGame = false;
  bool m_newCashUser = false;
  std::int32_t LevelNumber = 0;
  std::int64_t RemainingCashLottery = 0;
  PlanRewardType CashMode;
  std::optional<LotteryCfg> cfg;       // the draw of the finished level
  std::optional<LotteryCfg> bonusCfg;  // the draw kept for the level bonus

  // The stored gems; every write raises Gems.
  std::int32_t GemsCount() const;
  void SetGemsCount(std::int32_t value);
  // The limited-time challenge changed (raises NewHandLimitUpdate).
  void UpdateNewHandLimit();
  // A player with no cash yet counts as new to cash mode.
  void UpdateNewCashUser();
  bool IsNewCashUser() const { return m_newCashUser; }

 protected:
  GameModel() = default;
};

}  // namespace Tessera
