// DailyTaskOption: what the daily tasks need from the rest of the game, filled in at
// game entry (DailyCustomControl): paying a prize, message texts, analytics, the task
// button, showing a claimed prize, and the currency and rate as they were at entry.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "rewards/daily/DailyTaskCfg.h"
#include "rewards/lottery/LotteryCfg.h"
#include "rewards/lottery/LotteryResult.h"

namespace Tessera {

using DailyRewardCallback = std::function<void(bool ok, std::optional<LotteryResultInfo> info)>;
using DailyRewardDelegate = std::function<void(const LotteryCfg& cfg, DailyRewardCallback callback)>;

class DailyTaskOption {
 public:
  DailyRewardDelegate GetDailyReward;
  std::function<std::string(const std::string& key)> GetMessage;
  std::function<void(const std::string& operation, const std::string& entrance)> Upload103;
  std::function<void(const DailyTaskCfg& cfg)> onTaskItemGoClick;
  std::function<void(const LotteryCfg& cfg)> onRewardViewOpen;
  std::string Currency = "$";
  float CurrencyRate = 1.f;
  std::string dailyAtlas = "DailyTask";
  std::string taskCashIcon = "daily_rewards_money_img_money";
  std::string taskPointIcon = "daily_rewards_money_img_integration";
  std::string taskCoinIcon = "daily_rewards_money_img_coin";

  // The message for key, or the key itself while no lookup is set.
  std::string Message(const std::string& key) const { return GetMessage ? GetMessage(key) : key; }
  void Upload(const std::string& operation, int entrance) const {
    if (Upload103) Upload103(operation, std::to_string(entrance));
  }
};

}  // namespace Tessera
