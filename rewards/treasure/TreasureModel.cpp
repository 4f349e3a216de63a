/*
 * Filters the treasure rows by prize type, asks LotteryModel's counters which can still pay, and
 * draws up which of a visit's nine openings are cash. The plan holds fewer cash entries as the
 * count of cash draws paid so far grows, and none past 132. The point row draw and the
 * stored-counter plan share one generator, so with a fixed seed the order of calls changes the
 * results.
 */
#include "rewards/treasure/TreasureModel.h"

#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryModel.h"

namespace Tessera {
namespace {

int Uniform(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

void MakeCash(PlanRewardType& entry, std::int64_t& remaining) {
  entry.hintType = TaskRewardType::Cash;
  // The hint stays Cash when nothing is left, and remaining keeps falling below 0. With 1 left and
  // three cash entries, the first pays Cash and the other two pay Point.
  entry.realType = remaining > 0 ? TaskRewardType::Cash : TaskRewardType::Point;
  --remaining;
}

}  // namespace

std::vector<LotteryCfg> TreasureModel::GetLotteryList(TaskRewardType rewardType) const {
  std::vector<LotteryCfg> rows;
  for (const LotteryCfg& row : LotteryCfgTable::Instance().TreasureLotteryList()) {
    if (row.RewardType() == rewardType) rows.push_back(row);
  }
  return rows;
}

std::optional<LotteryCfg> TreasureModel::HasLevelLottery(TaskRewardType rewardType) const {
  return LotteryModel::Instance().HasLottery(GetLotteryList(rewardType));
}

std::int64_t TreasureModel::RemainingLevelLottery(TaskRewardType rewardType) const {
  return LotteryModel::Instance().RemainingLottery(GetLotteryList(rewardType));
}

std::int64_t TreasureModel::GetLotteryCount(TaskRewardType rewardType) const {
  std::int64_t sum = 0;
  for (const LotteryCfg& row : GetLotteryList(rewardType)) sum += LotteryModel::Instance().GetTimesLast(row.group);
  return sum;
}

std::optional<LotteryCfg> TreasureModel::HasPointLottery() {
  std::vector<LotteryCfg> open;
  for (const LotteryCfg& row : GetLotteryList(TaskRewardType::Point)) {
    // Each row is asked on its own, because HasLottery hands back at most one row for a list and
    // the draw needs every open one.
    if (LotteryModel::Instance().HasLottery({row})) open.push_back(row);
  }
  if (open.empty()) return std::nullopt;
  return open[static_cast<std::size_t>(Uniform(m_random, 0, static_cast<int>(open.size()) - 1))];
}

std::optional<LotteryCfg> TreasureModel::RowForChest(TaskRewardType rewardType) {
  if (rewardType == TaskRewardType::Cash) {
    if (auto row = HasLevelLottery(TaskRewardType::Cash)) return row;
  }
  return HasPointLottery();
}

void TreasureModel::CleanTimesInTodayTimes() {
  for (const LotteryCfg& row : LotteryCfgTable::Instance().TreasureLotteryList()) {
    LotteryModel::Instance().CleanTimesInTodayTimes(row.group);
  }
}

TreasureModel::Plan TreasureModel::MakePlan(std::int64_t n, std::int64_t remaining, std::mt19937& random) {
  Plan plan;
  for (PlanRewardType& entry : plan) entry = PlanRewardType{TaskRewardType::Point, TaskRewardType::Point};
  if (n <= 30) {
    // One cash entry in each of 0-2, 3-5 and 6-8, made in that order, so earlier openings use up
    // what remains first.
    for (int third = 0; third < 9; third += 3) MakeCash(plan[third + Uniform(random, 0, 2)], remaining);
  } else if (n <= 60) {
    MakeCash(plan[Uniform(random, 0, 2)], remaining);
    // 0 to 69 is 70 of 100 values: 70% for entries 3-5, 30% for 6-8.
    const int third = Uniform(random, 0, 99) <= 69 ? 3 : 6;
    MakeCash(plan[third + Uniform(random, 0, 2)], remaining);
  } else if (n <= 132) {
    const int r = Uniform(random, 0, 99);
    // 33, 34 and 33 of 100 values pick the first, middle and last third.
    const int third = r <= 32 ? 0 : (r <= 66 ? 3 : 6);
    MakeCash(plan[third + Uniform(random, 0, 2)], remaining);
  }
  return plan;
}

TreasureModel::Plan TreasureModel::MakePlan() {
  const std::int64_t remaining = LotteryModel::Instance().RemainingLottery(GetLotteryList(TaskRewardType::Cash));
  return MakePlan(GetLotteryCount(TaskRewardType::Cash), remaining, m_random);
}

}  // namespace Tessera
