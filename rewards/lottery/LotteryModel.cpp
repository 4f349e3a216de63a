/*
 * Keeps the per-group draw counters in the player data store and works out from them how many
 * draws a prize row still allows. Callers raise a counter through the Add methods; the forecasts
 * read the store again on each call, so a change shows in the next one. GetRemainingCount turns
 * counters and limits into a number, which the sum and the expanded list build on, while
 * HasLottery compares them directly. The LevelLottery methods first filter the game list by reward
 * type. Forecasting changes no counter, so asking twice gives the same answer until a draw is
 * counted.
 */
#include "rewards/lottery/LotteryModel.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/lottery/LotteryCfgTable.h"

namespace Tessera {
namespace {

PlayerPrefsMgr& Store() { return PlayerPrefsMgr::Instance(); }

// Widens before adding and clamps before storing: a counter at 2147483647 plus 1 stays at
// 2147483647 instead of turning negative, which would make a used-up row look drawable again.
void Add(const std::string& key, std::int64_t count) {
  const std::int64_t sum = static_cast<std::int64_t>(Store().GetInt(key, 0)) + count;
  Store().SetInt(key, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                          sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

// Each key is built once per group: the counters are read many times a frame.
const std::string& LotteryModel::TimesInTodayKey(std::int32_t group) {
  static std::unordered_map<std::int32_t, std::string> keys;
  auto [it, added] = keys.try_emplace(group);
  // Returning a reference is sound because an unordered_map keeps its elements in place when it
  // rehashes, and nothing here erases one.
  if (added) it->second = "TimesInToday_" + std::to_string(group);
  return it->second;
}

const std::string& LotteryModel::TimesLastKey(std::int32_t group) {
  static std::unordered_map<std::int32_t, std::string> keys;
  auto [it, added] = keys.try_emplace(group);
  if (added) it->second = "TimesLast_" + std::to_string(group);
  return it->second;
}

std::int32_t LotteryModel::GetTimesInToday(std::int32_t group) const { return Store().GetInt(TimesInTodayKey(group), 0); }
std::int32_t LotteryModel::GetTimesLast(std::int32_t group) const { return Store().GetInt(TimesLastKey(group), 0); }
void LotteryModel::AddTimesInTodayTimes(std::int32_t group) { Add(TimesInTodayKey(group), 1); }
void LotteryModel::AddTimesLast(std::int32_t group) { Add(TimesLastKey(group), 1); }
void LotteryModel::AddTimesLast(std::int32_t group, std::int32_t count) { Add(TimesLastKey(group), count); }

void LotteryModel::CleanTimesInTodayTimes(std::int32_t group) {
  // The paid group's day count survives a reset, also when the reset comes from the loop over the
  // whole game list.
  if (group == LotteryCfg::GAME_PAID_GROUP) return;
  Store().SetInt(TimesInTodayKey(group), 0);
}

void LotteryModel::CleanTimesInTodayTimes() {
  for (const LotteryCfg& row : GameLottery()) CleanTimesInTodayTimes(row.group);
}

const std::vector<LotteryCfg>& LotteryModel::GameLottery() const {
  return LotteryCfgTable::Instance().GameLotteryList();
}

std::int32_t LotteryModel::GetRemainingCount(const LotteryCfg& cfg) const {
  const std::int32_t day = GetTimesInToday(cfg.group);
  const std::int32_t total = GetTimesLast(cfg.group);
  // A limit already reached ends it here, so past this point each limit that applies has at least
  // one draw left. The smaller remainder then wins: limitTimes 10 with 9 drawn leaves 1,
  // limitInDay 3 with 1 drawn leaves 2, and the result is 1.
  if ((cfg.limitTimes != LotteryCfg::NO_LIMIT && total >= cfg.limitTimes) ||
      (cfg.limitInDay != LotteryCfg::NO_LIMIT && day >= cfg.limitInDay))
    return 0;
  // Differences in 64 bits: a negative counter (a refused unlimited row) must not wrap.
  const std::int64_t a = cfg.limitTimes == LotteryCfg::NO_LIMIT
                             ? UNLIMITED_REMAINING
                             : static_cast<std::int64_t>(cfg.limitTimes) - total;
  const std::int64_t r =
      cfg.limitInDay == LotteryCfg::NO_LIMIT ? a : std::min<std::int64_t>(a, static_cast<std::int64_t>(cfg.limitInDay) - day);
  // The cap keeps the narrowing cast in range: a large limit minus a negative counter can exceed
  // 2147483647.
  return static_cast<std::int32_t>(std::min<std::int64_t>(r, UNLIMITED_REMAINING));
}

std::optional<LotteryCfg> LotteryModel::HasLottery(const std::vector<LotteryCfg>& list) const {
  for (const LotteryCfg& row : list) {
    const bool totalLeft = row.limitTimes == LotteryCfg::NO_LIMIT || GetTimesLast(row.group) < row.limitTimes;
    const bool dayLeft = row.limitInDay == LotteryCfg::NO_LIMIT || GetTimesInToday(row.group) < row.limitInDay;
    // Returned as a copy, since HasLevelLottery passes a temporary list that is gone once the call
    // returns.
    if (totalLeft && dayLeft) return row;
  }
  return std::nullopt;
}

std::int64_t LotteryModel::RemainingLottery(const std::vector<LotteryCfg>& list) const {
  std::int64_t sum = 0;
  // Two rows without limits already add up to 4294967294, more than 32 bits hold.
  for (const LotteryCfg& row : list) sum += std::max<std::int32_t>(GetRemainingCount(row), 0);
  return sum;
}

std::vector<LotteryCfg> LotteryModel::GetLotteryList(TaskRewardType rewardType) const {
  std::vector<LotteryCfg> out;
  for (const LotteryCfg& row : GameLottery())
    if (row.RewardType() == rewardType) out.push_back(row);
  return out;
}

std::vector<LotteryCfg> LotteryModel::GetLotteryList(const std::vector<LotteryCfg>& list, std::int32_t count) const {
  std::vector<LotteryCfg> out;
  for (const LotteryCfg& row : list) {
    if (count <= 0) break;
    const std::int32_t r = GetRemainingCount(row);
    if (r <= 0) continue;
    // Bounded by count, so an unlimited row adds no more copies than were asked for. With count 5
    // and rows allowing 2 and 10 draws, the list gets the first row twice and the second three
    // times.
    const std::int32_t n = std::min(r, count);
    out.insert(out.end(), static_cast<std::size_t>(n), row);
    count -= n;
  }
  return out;
}

std::optional<LotteryCfg> LotteryModel::HasLevelLottery(TaskRewardType rewardType) const {
  return HasLottery(GetLotteryList(rewardType));
}

std::int64_t LotteryModel::RemainingLevelLottery(TaskRewardType rewardType) const {
  return RemainingLottery(GetLotteryList(rewardType));
}

std::vector<LotteryCfg> LotteryModel::GetLevelLottery(TaskRewardType rewardType, std::int32_t count) const {
  return GetLotteryList(GetLotteryList(rewardType), count);
}

}  // namespace Tessera
