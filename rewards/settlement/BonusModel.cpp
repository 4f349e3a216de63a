/*
 * Loads the bonus settings and decides from them, the stored daily allowance and the stored cash
 * reward count whether a level earns a bonus. ShouldShowBonus only reads; TryTakeBonus also spends
 * one, so it belongs at the point where the bonus is really given.
 */
#include "rewards/settlement/BonusModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "host/HostJson.h"
#include "host/StageToPlatform.h"

namespace Tessera {

BonusModel::BonusModel() { LoadTreasureData(); }

void BonusModel::LoadTreasureData() { LoadTreasureData(StageToPlatform::GetBonusData()); }

void BonusModel::LoadTreasureData(const std::string& text) {
  Engine::Log::Info("Bonus AB: " + text);
  try {
    const nlohmann::json json = HostJson::ParseObject(text);
    // Filled completely before it replaces m_lottery, so a key that fails to read cannot leave a
    // mix of old and new settings.
    BonusAb next;
    next.open_when = HostJson::Int32(json, "cash_open");
    next.show_interval = HostJson::Int32(json, "cash_interval");
    next.daily_limit = HostJson::Int32(json, "daily_limit");
    m_lottery = next;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("bonus settings not read, the defaults stay: ") + e.what());
  }
}

std::int32_t BonusModel::BonusLimitToday() const {
  const int stored = PlayerPrefsMgr::Instance().CashBonusLimit();
  return stored == -1 ? m_lottery.daily_limit : stored;
}

bool BonusModel::ShouldShowBonus(const std::optional<LotteryCfg>& cfg,
                                 const std::optional<LotteryCfg>& bonusCfg) const {
  if (BonusLimitToday() <= 0) return false;
  if (!cfg || cfg->RewardType() != TaskRewardType::Cash) return false;
  if (!bonusCfg) return false;
  // With open_when 4 and show_interval 3 this holds at counts 4, 7 and 10.
  return m_lottery.FollowsCashReward(PlayerPrefsMgr::Instance().CashRewardCount());
}

bool BonusModel::TryTakeBonus(const std::optional<LotteryCfg>& cfg, const std::optional<LotteryCfg>& bonusCfg) {
  if (!ShouldShowBonus(cfg, bonusCfg)) return false;
  // The check above guarantees at least 1 left, so the stored value stops at 0 and never reaches
  // -1, which would read as a full allowance.
  PlayerPrefsMgr::Instance().SetCashBonusLimit(BonusLimitToday() - 1);
  return true;
}

void BonusModel::RefillDailyLimit() { PlayerPrefsMgr::Instance().SetCashBonusLimit(m_lottery.daily_limit); }

}  // namespace Tessera
