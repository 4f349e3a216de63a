#include "app/Program.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/SaveManager.h"
#include "ui/ButtonSound.h"
#include "ui/SoundManager.h"

namespace Desktop {

void RegisterAllTypes() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register<Tessera::SaveManager>("SaveManager");
  ComponentRegistry::Register<Tessera::SoundManager>("SoundManager");
  ComponentRegistry::Register<Tessera::ButtonSound>("ButtonSound");
}

}  // namespace Desktop
