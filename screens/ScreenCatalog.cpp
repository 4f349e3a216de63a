/*
 * Adds the help and settings views to the view registry by type alone, and the slider and the menu
 * bench to the component registry under explicit names.
 */
#include "screens/ScreenCatalog.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/ViewRegistry.h"
#include "screens/help/HelpView.h"
#include "screens/lab/MenuLab.h"
#include "screens/settings/CustomToggleSlider.h"
#include "screens/settings/SettingView.h"

namespace Tessera {

void RegisterScreenTypes() {
  ViewRegistry::Register<HelpView>();
  ViewRegistry::Register<SettingView>();
  Engine::ComponentRegistry::Register<CustomToggleSlider>("CustomToggleSlider");
  Engine::ComponentRegistry::Register<MenuLab>("MenuLab");
}

}  // namespace Tessera
