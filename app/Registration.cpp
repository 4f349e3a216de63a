/*
 * Fills the component registry, partly through each module's own Register function and partly by
 * registering single classes here. RunProgram calls it after App::Init and before it reads a
 * script or loads the start scene, because both may refer to types by name.
 */
#include "app/Program.h"
#include "engine/gui/UiComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/SaveManager.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/MobileAdsManager.h"
#include "framework/views/ViewCatalog.h"
#include "host/HostSetup.h"
#include "play/PlayCatalog.h"
#include "play/map/LevelMapCatalog.h"
#include "play/start/StartupCatalog.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameEventManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/Tile.h"
#include "puzzle/lab/PuzzleLab.h"
#include "rewards/RewardCatalog.h"
#include "screens/ScreenCatalog.h"
#include "ui/UiCatalog.h"

namespace Desktop {

void RegisterAllTypes() {
  using Engine::ComponentRegistry;
  Engine::RegisterUiComponents();
  // The string is the name the type is registered under. It is independent of the C++ name and
  // leaves out the namespace, so renaming a class does not change it, and code that looks the type
  // up must use this exact text.
  ComponentRegistry::Register<Tessera::SaveManager>("SaveManager");
  Tessera::RegisterViewComponents();
  Tessera::RegisterViews();
  Tessera::RegisterUiTypes();
  Tessera::RegisterRewardTypes();
  Tessera::RegisterScreenTypes();
  Tessera::RegisterPlayTypes();
  Tessera::RegisterLevelMapTypes();
  ComponentRegistry::Register<Tessera::CurrencyManager>("CurrencyManager");
  ComponentRegistry::Register<Tessera::MobileAdsManager>("MobileAdsManager");
  ComponentRegistry::Register<Tessera::Blocks::GameEventManager>("GameEventManager");
  ComponentRegistry::Register<Tessera::Blocks::GameManager>("GameManager");
  ComponentRegistry::Register<Tessera::Blocks::GameArea>("GameArea");
  ComponentRegistry::Register<Tessera::Blocks::Tile>("Tile");
  ComponentRegistry::Register<Tessera::Blocks::PuzzleLab>("PuzzleLab");
  RegisterHostComponents();
  Tessera::RegisterStartupTypes();
}

}  // namespace Desktop
