#include "play/PlayCatalog.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/ViewRegistry.h"
#include "play/GameControl.h"
#include "play/GameView.h"
#include "play/lab/GameLab.h"

namespace Tessera {

void RegisterPlayTypes() {
  ViewRegistry::Register<GameView>();
  Engine::ComponentRegistry::Register<GameLab>("GameLab");
  // Every level the level manager starts is played on the game screen (the puzzle lab
  // puts its own board in while it runs).
  GameView::InstallGameScreen();
  // ... and its finish runs level play's progress and the chain of screens after it.
  GameControl::InstallLevelFinish();
}

}  // namespace Tessera
