/*
 * Reads and writes the gems in the player prefs and passes change notices on to registered
 * listeners.
 */
#include "play/GameModel.h"

#include "framework/prefs/PlayerPrefsMgr.h"
#include "rewards/currency/LuckyLotteryModel.h"

namespace Tessera {

std::int32_t GameModel::GemsCount() const { return PlayerPrefsMgr::Instance().GemsCount(); }

void GameModel::SetGemsCount(std::int32_t value) {
  // Stored before the notice, so a listener that reads GemsCount gets the new value.
  PlayerPrefsMgr::Instance().SetGemsCount(value);
  DataUpdate(ENotice::Gems);
}

void GameModel::UpdateNewHandLimit() { DataUpdate(ENotice::NewHandLimitUpdate); }

void GameModel::UpdateNewCashUser() { m_newCashUser = LuckyLotteryModel::Instance().Cash() <= 0.f; }

}  // namespace Tessera
