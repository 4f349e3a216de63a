/*
 * Enters three scene components in the component registry under string names and one view in the
 * view registry by type alone, each time RegisterStartupTypes is called.
 */
#include "play/start/StartupCatalog.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/ViewRegistry.h"
#include "play/start/InitMgr.h"
#include "play/start/LoadingMgr.h"
#include "play/start/LoadingView.h"
#include "play/start/MainMgr.h"

namespace Tessera {

void RegisterStartupTypes() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register<InitMgr>("InitMgr");
  ComponentRegistry::Register<LoadingMgr>("LoadingMgr");
  ComponentRegistry::Register<MainMgr>("MainMgr");
  ViewRegistry::Register<LoadingView>();
}

}  // namespace Tessera
