#include "host/HostSetup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/views/Analytics.h"
#include "framework/views/ViewHooks.h"
#include "host/BannerSwitch.h"
#include "host/FPSShow.h"
#include "host/LogConsole.h"
#include "host/PlatformToStage.h"
#include "host/StageToPlatform.h"
#include "host/Utils.h"

void RegisterHostComponents() {
  using Engine::ComponentRegistry;
  ComponentRegistry::Register<PlatformToStage>("PlatformToStage");
  ComponentRegistry::Register<BannerSwitch>("BannerSwitch");
  ComponentRegistry::Register<FPSShow>("FPSShow");
  ComponentRegistry::Register<LogConsole>("LogConsole");
}

void ConnectHostHooks() {
  Tessera::ViewHooks::SetBannerSwitch(&BannerSwitch::ShowBanner);
  Tessera::ViewHooks::SetIphoneXQuery(&StageToPlatform::IsIphoneXMachine);
  Tessera::Analytics::SetSink(&Utils::UploadWithDate);
}
