// LotteryModel: the local draw counters that forecast how many draws each host lottery
// group still allows: "TimesInToday_<g>" (paid draws today) and "TimesLast_<g>" (paid
// draws in total) in the player data store. The host is the authority: a refusal from
// it corrects the counters (see LotteryControl). Works on the game list of
// LotteryCfgTable unless a list is passed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/models/BaseModel.h"
#include "rewards/currency/TaskRewardType.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class LotteryModel : public BaseModel<LotteryModel> {
 public:
  static constexpr std::int32_t UNLIMITED_REMAINING = 2147483647;

  static const std::string& TimesInTodayKey(std::int32_t group);
  static const std::string& TimesLastKey(std::int32_t group);

  std::int32_t GetTimesInToday(std::int32_t group) const;
  std::int32_t GetTimesLast(std::int32_t group) const;
  void AddTimesInTodayTimes(std::int32_t group);
  void AddTimesLast(std::int32_t group);
  // Adds count (saturating: a refusal of a row with a huge limit must not wrap).
  void AddTimesLast(std::int32_t group, std::int32_t count);
  // The day counter of one group back to 0 (nothing for group -1); or of every row of
  // the game list.
  void CleanTimesInTodayTimes(std::int32_t group);
  void CleanTimesInTodayTimes();

  const std::vector<LotteryCfg>& GameLottery() const;

  // Draws the row still allows today and in total (2147483647 without limits).
  std::int32_t GetRemainingCount(const LotteryCfg& cfg) const;
  // The first row, in list order, that may still be drawn.
  std::optional<LotteryCfg> HasLottery(const std::vector<LotteryCfg>& list) const;
  // The sum of the rows' remaining draws, in 64 bits.
  std::int64_t RemainingLottery(const std::vector<LotteryCfg>& list) const;
  // The game list's rows paying this reward type, in list order.
  std::vector<LotteryCfg> GetLotteryList(TaskRewardType rewardType) const;
  // Each row repeated as often as it can still be drawn, until count draws are listed.
  std::vector<LotteryCfg> GetLotteryList(const std::vector<LotteryCfg>& list, std::int32_t count) const;

  std::optional<LotteryCfg> HasLevelLottery(TaskRewardType rewardType) const;
  std::int64_t RemainingLevelLottery(TaskRewardType rewardType) const;
  std::vector<LotteryCfg> GetLevelLottery(TaskRewardType rewardType, std::int32_t count) const;

 protected:
  LotteryModel() = default;
};

}  // namespace Tessera
