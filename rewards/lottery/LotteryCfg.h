// LotteryCfg: one prize row: which host lottery (group) pays it, how often it may be
// drawn per day and in total, what it is worth and what it is used for. Rows come from
// the host at game entry or, when the host's rows cannot be read, from the local tables
// "LotteryCfg" and "DailyRewardCfg" (content/Data), whose JSON keys are the field names.
#pragma once
#include <cstdint>

#include "framework/config/ConfigFields.h"
#include "framework/config/IConfig.h"
#include "rewards/currency/TaskRewardType.h"
#include "rewards/lottery/LotteryABCfg.h"
#include "rewards/lottery/LotteryType.h"

namespace Tessera {

class LotteryCfg : public AbstractConfig {
 public:
  static constexpr const char* TABLE_NAME = "LotteryCfg";
  static constexpr const char* DAILY_TABLE_NAME = "DailyRewardCfg";
  static constexpr std::int32_t NO_LIMIT = -1;
  static constexpr std::int32_t GAME_PAID_GROUP = -1;  // a reward the game pays itself

  std::int32_t key = 0;
  std::int32_t group = 0;
  std::int32_t limitInDay = 0;
  std::int32_t limitTimes = 0;
  std::int32_t cash = 0;  // hundredths of the cash unit for Cash rows; whole points or coins otherwise
  std::int32_t rewardType = 0;
  std::int32_t lotteryType = 0;

  int Key() const override { return key; }
  std::int32_t Group() const { return group; }
  std::int32_t LimitInDay() const { return limitInDay; }
  std::int32_t LimitTimes() const { return limitTimes; }
  std::int32_t Reward() const { return cash; }
  TaskRewardType RewardType() const { return static_cast<TaskRewardType>(rewardType); }
  Tessera::LotteryType LotteryType() const { return static_cast<Tessera::LotteryType>(lotteryType); }

  // Copies everything but the key (0 for a new row).
  void CloneFrom(const LotteryABCfg& cfg);
  // The shown cash amount: cash / 100, times the currency rate when there is one.
  float GetRealCash() const;

  void Read(const ConfigFields& in);
  bool operator==(const LotteryCfg& other) const;
};

}  // namespace Tessera
