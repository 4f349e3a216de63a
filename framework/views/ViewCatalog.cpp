#include "framework/views/ViewCatalog.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/Banner.h"
#include "framework/views/DontDestroyBehaviour.h"
#include "framework/views/MainView.h"
#include "framework/views/Spinner.h"
#include "framework/views/UIBlank.h"
#include "framework/views/UIMgr.h"
#include "framework/views/ViewRegistry.h"
#include "framework/views/WaitingView.h"

namespace Tessera {

// The views of the view system itself. The toolkit's toast is registered by the UI
// toolkit (ui/UiCatalog.cpp); the game's screens, each by the folder that holds it
// (the view system sits below them all). Those still to come, with their screen:
//   InviteDialog, InviteRewardDialog, InviteToastDialog   invite codes
//   NetTipDialog, RateDialog, ThanksDialog, UpdateDialog  host prompts
//   InGameView, ShopView                                  with the game model (gems)
void RegisterViews() {
  ViewRegistry::Register<Banner>();
  ViewRegistry::Register<MainView>();
  ViewRegistry::Register<WaitingView>();
}

void RegisterViewComponents() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register<UIMgr>("UIMgr");
  ComponentRegistry::Register<UIBlank>("UIBlank");
  ComponentRegistry::Register<DontDestroyBehaviour>("DontDestroyBehaviour");
  ComponentRegistry::Register<Spinner>("Spinner");
}

}  // namespace Tessera
