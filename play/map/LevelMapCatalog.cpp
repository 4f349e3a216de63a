/*
 * Enters the map's view in the view registry by its type and the components in the engine's
 * registry under a string. Each string is spelled like its class, but nothing ties the two, so
 * renaming a class leaves its string behind.
 */
#include "play/map/LevelMapCatalog.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/ViewRegistry.h"
#include "play/map/LevelBlockItem.h"
#include "play/map/LevelItem.h"
#include "play/map/LevelScrollRect.h"
#include "play/map/LevelView.h"
#include "play/map/ScrollBackground.h"
#include "play/map/lab/LevelMapLab.h"

namespace Tessera {

void RegisterLevelMapTypes() {
  ViewRegistry::Register<LevelView>();
  Engine::ComponentRegistry::Register<LevelScrollRect>("LevelScrollRect");
  Engine::ComponentRegistry::Register<LevelBlockItem>("LevelBlockItem");
  Engine::ComponentRegistry::Register<LevelItem>("LevelItem");
  Engine::ComponentRegistry::Register<ScrollBackground>("ScrollBackground");
  Engine::ComponentRegistry::Register<LevelMapLab>("LevelMapLab");
}

}  // namespace Tessera
