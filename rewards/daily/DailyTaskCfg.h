// DailyTaskCfg: one row of the table "DailyTaskCfg": what a task counts, how many it
// needs, its text (a message key), its rank for cash prizes and the kind of prize row
// it is paid from. The JSON keys are the field names.
#pragma once
#include <cstdint>
#include <string>

#include "framework/config/ConfigFields.h"
#include "framework/config/IConfig.h"
#include "rewards/daily/TaskType.h"
#include "rewards/lottery/LotteryType.h"

namespace Tessera {

class DailyTaskCfg : public AbstractConfig {
 public:
  static constexpr const char* TABLE_NAME = "DailyTaskCfg";
  static constexpr const char* TYPE_NAME = "Modules.DailyTask.DailyTaskCfg";

  std::int32_t key = 0;
  std::int32_t type = 0;
  std::int32_t condition = 0;
  std::string description;
  std::int32_t rewardPriority = 0;
  std::int32_t lotteryType = 0;

  int Key() const override { return key; }
  TaskType Type() const { return static_cast<TaskType>(type); }
  std::int32_t Condition() const { return condition; }
  const std::string& Description() const { return description; }
  std::int32_t RewardPriority() const { return rewardPriority; }
  Tessera::LotteryType LotteryType() const { return static_cast<Tessera::LotteryType>(lotteryType); }

  void Read(const ConfigFields& in) {
    in.Field("key", key);
    in.Field("type", type);
    in.Field("condition", condition);
    in.Field("description", description);
    in.Field("rewardPriority", rewardPriority);
    in.Field("lotteryType", lotteryType);
  }
};

}  // namespace Tessera
