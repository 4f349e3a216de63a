// BonusModel: the level bonus, an extra cash prize offered for a rewarded video every
// few cash level rewards. Holds the host's settings (read once, on first use) and makes
// the decision whether a finished level shows the bonus, without any view, so the
// level-completion chain and the economy tools share one rule.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/models/BaseModel.h"
#include "rewards/lottery/LotteryCfg.h"
#include "rewards/settlement/BonusAb.h"

namespace Tessera {

class BonusModel : public BaseModel<BonusModel> {
 public:
  const BonusAb& LotteryAB() const { return m_lottery; }

  // Reads the host's bonus JSON (logged as "Bonus AB: {0}"). A text that is not a JSON
  // object, or a key missing or not a whole number, is logged and the defaults stay.
  void LoadTreasureData();
  void LoadTreasureData(const std::string& json);

  // Bonuses left today: the stored CashBonusLimit, or daily_limit while it is -1
  // (not set yet today).
  std::int32_t BonusLimitToday() const;
  // The rule alone: a bonus follows the finished level's cash reward when bonuses are
  // left today, the level paid cash, a bonus row is reserved and the stored count of
  // cash rewards hits open_when or a whole number of intervals after it.
  bool ShouldShowBonus(const std::optional<LotteryCfg>& cfg, const std::optional<LotteryCfg>& bonusCfg) const;
  // ShouldShowBonus, and when it holds one bonus of today is used up (stored).
  bool TryTakeBonus(const std::optional<LotteryCfg>& cfg, const std::optional<LotteryCfg>& bonusCfg);
  // First sign-in of a day: today's bonuses back to daily_limit.
  void RefillDailyLimit();

  // Back to the defaults (tests, and a new run in the same process).
  void Reset() { m_lottery = BonusAb{}; }

  BonusAb m_lottery;

 protected:
  BonusModel();
};

}  // namespace Tessera
