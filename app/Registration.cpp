#include "app/Program.h"
#include "engine/gui/UiComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/save/SaveManager.h"
#include "framework/views/ViewCatalog.h"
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
}

}  // namespace Desktop
