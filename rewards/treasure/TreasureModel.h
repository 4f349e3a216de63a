// TreasureModel: look-ups on the treasure prize rows (LotteryCfgTable's treasure list)
// through the shared draw counters of LotteryModel, and the plan that decides which
// chest openings of one visit pay cash. No views: the chest screen and the economy
// tools call the same functions.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "framework/models/BaseModel.h"
#include "rewards/currency/TaskRewardType.h"
#include "rewards/lottery/LotteryCfg.h"

namespace Tessera {

class TreasureModel : public BaseModel<TreasureModel> {
 public:
  static constexpr int CHEST_COUNT = 9;
  using Plan = std::array<PlanRewardType, CHEST_COUNT>;

  std::vector<LotteryCfg> GetLotteryList(TaskRewardType rewardType) const;
  std::optional<LotteryCfg> HasLevelLottery(TaskRewardType rewardType) const;
  std::int64_t RemainingLevelLottery(TaskRewardType rewardType) const;
  // Draws of this type paid so far, ever: the sum of the rows' total counters.
  std::int64_t GetLotteryCount(TaskRewardType rewardType) const;
  // A Point row with draws left, chosen uniformly among all such rows; none without.
  std::optional<LotteryCfg> HasPointLottery();
  // The row a chest of this type pays. A Point chest takes any Point row with draws
  // left; a Cash chest the first Cash row with draws left, and when none is left it
  // falls back to a point prize, so a chest never opens onto a row that cannot pay.
  // None: nothing of either kind is left, the chest opens empty.
  std::optional<LotteryCfg> RowForChest(TaskRewardType rewardType);
  // The day counters of every treasure group back to 0 (part of the daily reset).
  void CleanTimesInTodayTimes();

  // The cash plan of one visit: n = cash chests paid so far, ever; remaining = cash
  // draws the treasure rows still allow. Entries start as Point; a cash entry hints
  // Cash and pays Cash only while remaining lasts.
  static Plan MakePlan(std::int64_t n, std::int64_t remaining, std::mt19937& random);
  // MakePlan from the stored counters.
  Plan MakePlan();

  void SetRandomSeed(std::uint32_t seed) { m_random.seed(seed); }

 protected:
  TreasureModel() : m_random(std::random_device{}()) {}

 private:
  std::mt19937 m_random;
};

}  // namespace Tessera
