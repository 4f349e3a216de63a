/*
 * Sets the frame rate first, then leaves for the loading scene without waiting for updates.
 */
#include "play/start/InitMgr.h"

#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"
#include "play/start/StartupScenes.h"

namespace Tessera {

void InitMgr::Awake() { Engine::App::SetTargetFrameRate(FRAME_RATE); }

void InitMgr::Start() { Engine::SceneManager::LoadScene(LOADING_SCENE); }

}  // namespace Tessera
