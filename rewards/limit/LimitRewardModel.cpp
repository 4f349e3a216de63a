/*
 * Keeps the rules of the limited-time challenge, with its progress held in PlayerPrefsMgr and its
 * deadline worked out from the stored start time. TryStart opens the phase, CountNewLevel moves it
 * on to won or failed, and after a win TryOfferPrize and PayPrize hand out the prize. Changes of
 * phase go through StateChanged, which tells the countdowns and the game screen.
 */
#include "rewards/limit/LimitRewardModel.h"

#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "framework/views/Analytics.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/lottery/LotteryModel.h"

namespace Tessera {

double LimitRewardModel::SecondsLeft() const {
  // With LIMIT_TIME 3600, ten minutes after the start gives 3000, and five seconds past the hour
  // gives -5.
  const DateTime end = PlayerPrefsMgr::Instance().NewHandTaskStartTime().AddSeconds(LIMIT_TIME);
  return end.SecondsSince(TimeMgr::Instance().NowTime());
}

bool LimitRewardModel::IsInNewHandLimit() const {
  // Both tests are needed: the phase flag stays set after the hour until CountNewLevel clears it.
  return PlayerPrefsMgr::Instance().IsInLimitPhase() && SecondsLeft() > 0;
}

std::vector<LotteryCfg> LimitRewardModel::GetLotteryList(TaskRewardType rewardType) const {
  std::vector<LotteryCfg> rows;
  // Table order is kept, because the prize is the first matching row with draws left.
  for (const LotteryCfg& row : GameLottery()) {
    if (row.RewardType() == rewardType) rows.push_back(row);
  }
  return rows;
}

const std::vector<LotteryCfg>& LimitRewardModel::GameLottery() const {
  return LotteryCfgTable::Instance().LimitLotteryList();
}

std::optional<LotteryCfg> LimitRewardModel::HasLevelLottery(TaskRewardType rewardType) const {
  return LotteryModel::Instance().HasLottery(GetLotteryList(rewardType));
}

bool LimitRewardModel::TryStart(bool cashMode, bool newCashUser, std::int32_t furthestLevel) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (!cashMode || !newCashUser || furthestLevel < LIMIT_START || prefs.IsLimitAutoPopup()) return false;
  // This flag is what makes the start happen once; winning or failing does not clear it here.
  prefs.SetIsLimitAutoPopup(true);
  prefs.SetIsInLimitPhase(true);
  prefs.SetNewHandTaskStartTime(TimeMgr::Instance().NowTime());
  StateChanged();
  return true;
}

LimitRewardModel::CountResult LimitRewardModel::CountNewLevel() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (IsInNewHandLimit()) {
    // A stored 18 becomes 19 and is Counted; a stored 19 gives 20, which is not below LIMIT_FULL,
    // so the count returns to 0 and the challenge is won.
    const int count = prefs.LimitLevel() + 1;
    if (count < LIMIT_FULL) {
      prefs.SetLimitLevel(count);
      return CountResult::Counted;
    }
    prefs.SetLimitLevel(0);
    prefs.SetIsInLimitPhase(false);
    prefs.SetIsLimitAchieved(true);
    StateChanged();
    return CountResult::Won;
  }
  if (!prefs.IsInLimitPhase()) return CountResult::NotRunning;
  // The phase flag still set here means the time ran out. Clearing it makes the next level answer
  // NotRunning, so the failure is reported once.
  prefs.SetIsInLimitPhase(false);
  Analytics::UploadWithDate("puzzle_limited_completed", "failed");
  StateChanged();
  return CountResult::Failed;
}

bool LimitRewardModel::TryOfferPrize() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (prefs.IsLimitRetrieveShow() || !prefs.IsLimitAchieved()) return false;
  prefs.SetIsLimitRetrieveShow(true);
  Analytics::UploadWithDate("puzzle_limited_completed", "completed");
  return true;
}

bool LimitRewardModel::PayPrize() {
  const std::optional<LotteryCfg> row = PrizeRow();
  if (!row) return false;
  LotteryControl::Instance().DrawAndCount(*row);
  return true;
}

void LimitRewardModel::StateChanged() {
  UpdateNewHandLimit();
  if (onStateChanged) onStateChanged();
}

}  // namespace Tessera
