// LotteryControl: asks the host for prizes. A level draw tries up to `count` rows (a
// refused group is marked used up, so the next attempt takes the next row); a single
// draw (daily tasks, chests, bonus, limited-time) has a 10-second time-out; every
// answer is read by DealResult. GetCredits refreshes cash and points from the host.
//
// Decisions are made here and in LotteryModel without views, so tools and tests drive
// them directly; the only view touched is the waiting spinner, closed on a time-out.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/models/BaseControl.h"
#include "rewards/currency/TaskRewardType.h"
#include "rewards/lottery/LotteryCfg.h"
#include "rewards/lottery/LotteryResult.h"

namespace Tessera {

class LotteryControl : public BaseControl<LotteryControl> {
 public:
  static constexpr float TREASURE_TIMEOUT_SECONDS = 10.f;

  using LevelCallback = std::function<void(bool paid, std::optional<LotteryResultInfo> info)>;
  using DrawCallback = std::function<void(std::int32_t code, std::optional<LotteryResultInfo> info)>;

  // A level draw with up to count attempts. Returns the row of the first attempt, or
  // none (and callback(false) at once) when there is no row or no attempt.
  std::optional<LotteryCfg> TryGetLottery(const PlanRewardType& rewardType, std::int32_t count, LevelCallback callback);
  // One draw of one row; TaskLocal rows answer OK at once without the host.
  void GetTreasureReward(const LotteryCfg& cfg, DrawCallback callback);
  // A draw whose answer nobody waits for (a chest, the limited-time prize): asks the
  // host to draw the row and counts it at once in the row's day and total counters,
  // unless the game pays the row itself (TaskLocal). The host credits the prize; the
  // next credit refresh shows it, and a refusal changes nothing on screen.
  void DrawAndCount(const LotteryCfg& cfg);
  // Reads a host answer: a positive prize is OK (and refreshes the credits); otherwise
  // the host's code. A 10014 refusal marks the group used up locally.
  void DealResult(const LotteryCfg& cfg, const std::string& result, const DrawCallback& callback);
  // Calls callback after `seconds` of game time unless the returned handle is stopped.
  Engine::RoutineHandle StartTimeOut(float seconds, std::function<void()> callback);

  // Asks the host for the user information and applies the answer.
  void GetCredits();
  // Applies one user-information answer: "cash", "point", then "currency", each when
  // present; the first bad value stops there (values already set stay), logged.
  static void ApplyUserInfo(const std::string& answer);

 protected:
  void Init() override {}

 private:
  void Attempt(PlanRewardType rewardType, std::int32_t count, LevelCallback callback);
  std::optional<LotteryCfg> Launch(const PlanRewardType& rewardType, std::int32_t count, LevelCallback callback);
};

}  // namespace Tessera
