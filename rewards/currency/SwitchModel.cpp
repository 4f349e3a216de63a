/*
 * Loads the host's lottery switch and combines it with the invite code to decide cash mode.
 */
#include "rewards/currency/SwitchModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "host/StageToPlatform.h"
#include "host/HostJson.h"

namespace Tessera {

void SwitchModel::LoadTreasureData() { LoadTreasureData(StageToPlatform::GetLotteryData()); }

void SwitchModel::LoadTreasureData(const std::string& text) {
  Engine::Log::Info("Lottery AB: " + text);
  try {
    const nlohmann::json json = HostJson::ParseObject(text);
    // Filled aside and assigned last, so a throw halfway cannot leave m_lottery with old and new
    // values mixed.
    LotteryAb next;
    next.bSwitch = HostJson::SwitchOn(json, "switch");
    next.open_when = HostJson::Int32(json, "open_when");
    next.show_interval = HostJson::Int32(json, "show_interval");
    m_lottery = next;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("lottery switch not read, the previous one stays: ") + e.what());
  }
}

bool SwitchModel::bShowCash() const { return PlayerPrefsMgr::Instance().IsCodeInvited() || m_lottery.bSwitch; }

// Answers for the switch alone, without the invite code; after a failed load that is the previous
// switch.
bool SwitchModel::PreCheck() {
  LoadTreasureData();
  return m_lottery.bSwitch;
}

}  // namespace Tessera
