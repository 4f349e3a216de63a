/*
 * Prepares what the level map needs, opens it, and then polls the game manager to show which level
 * was started. Start sets the clock, settles cash mode and loads the lottery rows before the view
 * opens, so the map's first show finds them ready.
 */
#include "play/map/lab/LevelMapLab.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/TimeMgr.h"
#include "framework/config/ConfigMgr.h"
#include "framework/views/UIMgr.h"
#include "play/GameModel.h"
#include "play/map/LevelView.h"
#include "puzzle/GameManager.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/lottery/LotteryCfgTable.h"

namespace Tessera {

void LevelMapLab::Start() {
  if (Engine::SceneObject* o = Owner()->Find("Bar/Started")) m_started = o->GetComponent<Engine::Text>();
  // Start-up syncs the clock with the host's server time; the bench uses the device's.
  TimeMgr::Instance().SyncTime(DateTime::Now());
  // PreCheck is asked first, and bShowCash is skipped when it already says yes; the result here
  // feeds just the log line.
  const bool cash = SwitchModel::Instance().PreCheck() || SwitchModel::Instance().bShowCash();
  LotteryCfgTable::Instance().LoadABCfg("", ConfigMgr::Instance());
  Engine::Log::Info(std::string("[LevelMapLab] Start | cash mode ") + (cash ? "on" : "off"));
  if (LevelView* view = UIMgr::GetView<LevelView>()) view->Open();
}

void LevelMapLab::Update() {
  const auto* manager = Blocks::GameManager::Instance();
  const void* level = manager ? static_cast<const void*>(manager->ActiveLevelData()) : nullptr;
  const std::int32_t number = GameModel::Instance().LevelNumber;
  // The level pointer is compared, never dereferenced. With no active level the label keeps its
  // last text.
  if (!level || (level == m_shownLevel && number == m_shownNumber)) return;
  m_shownLevel = level;
  m_shownNumber = number;
  if (Engine::Text* text = m_started.Get()) text->SetText("Started level " + std::to_string(number));
}

}  // namespace Tessera
