/*
 * Parses the host's chest settings, loaded by the constructor, and answers from them which levels
 * lead to the chest screen.
 */
#include "rewards/treasure/TreasureConfigModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "host/HostJson.h"
#include "host/StageToPlatform.h"

namespace Tessera {

TreasureConfigModel::TreasureConfigModel() { LoadTreasureData(); }

void TreasureConfigModel::LoadTreasureData() { LoadTreasureData(StageToPlatform::GetTreasureData()); }

void TreasureConfigModel::LoadTreasureData(const std::string& text) {
  Engine::Log::Info("Lottery AB: " + text);
  try {
    const nlohmann::json json = HostJson::ParseObject(text);
    // Filled aside and copied in once both keys are read, so a bad time cannot leave a new switch
    // beside the old time.
    TreasureAb next;
    next.switch_norm = HostJson::SwitchOn(json, "switch_norm");
    next.time = HostJson::Int32(json, "time");
    m_treasure = next;
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("treasure switch not read, the defaults stay: ") + e.what());
  }
}

bool TreasureConfigModel::OpensAfterLevel(std::int32_t n) const {
  // The time test also keeps the remainder below from dividing by zero. With time 6, level 12
  // passes and 13 does not.
  if (!m_treasure.switch_norm || m_treasure.time <= 0) return false;
  return n % m_treasure.time == 0;
}

}  // namespace Tessera
