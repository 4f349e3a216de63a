#include "app/Program.h"
#include "engine/gui/UiComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/SaveManager.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/MobileAdsManager.h"
#include "framework/views/ViewCatalog.h"
#include "host/HostSetup.h"
#include "puzzle/GameArea.h"
#include "puzzle/GameEventManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/Tile.h"
#include "puzzle/lab/PuzzleLab.h"
#include "ui/animation/UIAnimation.h"
#include "ui/sound/ButtonSound.h"
#include "ui/sound/SoundManager.h"

namespace Desktop {

void RegisterAllTypes() {
  using Engine::ComponentRegistry;
  Engine::RegisterUiComponents();
  ComponentRegistry::Register<Tessera::SaveManager>("SaveManager");
  ComponentRegistry::Register<Tessera::SoundManager>("SoundManager");
  ComponentRegistry::Register<Tessera::ButtonSound>("ButtonSound");
  Tessera::RegisterViewComponents();
  Tessera::RegisterViews();
  ComponentRegistry::Register<Tessera::UIAnimation>("UIAnimation");
  ComponentRegistry::Register<Tessera::CurrencyManager>("CurrencyManager");
  ComponentRegistry::Register<Tessera::MobileAdsManager>("MobileAdsManager");
  ComponentRegistry::Register<Tessera::Blocks::GameEventManager>("GameEventManager");
  ComponentRegistry::Register<Tessera::Blocks::GameManager>("GameManager");
  ComponentRegistry::Register<Tessera::Blocks::GameArea>("GameArea");
  ComponentRegistry::Register<Tessera::Blocks::Tile>("Tile");
  ComponentRegistry::Register<Tessera::Blocks::PuzzleLab>("PuzzleLab");
  RegisterHostComponents();
}

}  // namespace Desktop
