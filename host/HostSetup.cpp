/*
 * Makes the host bridge known to the engine and the view framework, by name for scene components
 * and by type for views. A scene that names one of these components can be built only after it is
 * registered.
 */
#include "host/HostSetup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/Analytics.h"
#include "framework/views/ViewHooks.h"
#include "framework/views/ViewRegistry.h"
#include "host/BannerSwitch.h"
#include "host/FPSShow.h"
#include "host/LogConsole.h"
#include "host/PlatformToStage.h"
#include "host/StageToPlatform.h"
#include "host/Utils.h"
#include "host/prompts/NetTipDialog.h"
#include "host/prompts/RateDialog.h"
#include "host/prompts/ThanksDialog.h"
#include "host/prompts/UpdateDialog.h"

void RegisterHostComponents() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register<PlatformToStage>("PlatformToStage");
  ComponentRegistry::Register<BannerSwitch>("BannerSwitch");
  ComponentRegistry::Register<FPSShow>("FPSShow");
  ComponentRegistry::Register<LogConsole>("LogConsole");
  Tessera::ViewRegistry::Register<Tessera::UpdateDialog>();
  Tessera::ViewRegistry::Register<Tessera::NetTipDialog>();
  Tessera::ViewRegistry::Register<Tessera::RateDialog>();
  Tessera::ViewRegistry::Register<Tessera::ThanksDialog>();
}

void ConnectHostHooks() {
  // The hook goes through BannerSwitch rather than straight to StageToPlatform, so the shared
  // state that a switch saves and restores also follows changes made by full views.
  Tessera::ViewHooks::SetBannerSwitch(&BannerSwitch::ShowBanner);
  Tessera::ViewHooks::SetIphoneXQuery(&StageToPlatform::IsIphoneXMachine);
  Tessera::Analytics::SetSink(&Utils::UploadWithDate);
}
