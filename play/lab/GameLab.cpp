#include "play/lab/GameLab.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/clock/TimeMgr.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "play/GameControl.h"
#include "play/GameModel.h"
#include "puzzle/PuzzleHooks.h"
#include "rewards/currency/SwitchModel.h"

namespace Tessera {

void GameLab::Start() {
  // Start-up syncs the clock with the host's server time; the bench uses the device's.
  TimeMgr::Instance().SyncTime(DateTime::Now());
  const bool cash = SwitchModel::Instance().PreCheck() || SwitchModel::Instance().bShowCash();
  // The settlement screens are not part of the bench: a finished level moves the
  // furthest level on and the next one starts once the board has seen the completion.
  Blocks::PuzzleHooks::SetLevelFinish([this] {
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    const std::int32_t n = GameModel::Instance().LevelNumber;
    if (n == prefs.LevelNumber()) prefs.SetLevelNumber(n + 1);
    StopRoutine(m_next);
    m_next = StartRoutine(PlayNext());
  });
  const std::int32_t level = PlayerPrefsMgr::Instance().LevelNumber();
  Engine::Log::Info("[GameLab] Start | level " + std::to_string(level) + ", cash mode " +
                    (cash ? "on" : "off"));
  if (!GameControl::Instance().StartLevel(level))
    Engine::Log::Error("[GameLab] Start | level " + std::to_string(level) + " cannot start");
}

// Level play's own finish comes back when the bench goes.
void GameLab::OnDestroy() {
  GameControl::InstallLevelFinish();
}

Engine::Routine GameLab::PlayNext() {
  co_await Engine::Seconds(NEXT_LEVEL_DELAY);
  GameControl::Instance().StartLevel(PlayerPrefsMgr::Instance().LevelNumber());
}

}  // namespace Tessera
