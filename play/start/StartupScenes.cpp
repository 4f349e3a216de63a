/*
 * Clears the view manager, when there is one, before it loads the loading scene.
 */
#include "play/start/StartupScenes.h"

#include "engine/scene/SceneManager.h"
#include "framework/views/UIMgr.h"

namespace Tessera {

void StartupScenes::BackToStart() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->ClearForLogout();
  Engine::SceneManager::LoadScene(LOADING_SCENE);
}

}  // namespace Tessera
