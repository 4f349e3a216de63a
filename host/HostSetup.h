// Start-up wiring of the host bridge: the component types scenes name, and the hooks
// through which the view manager reaches the bridge (banner, analytics, notch query).
// Called once by the program's registration; tests call them as they need.
#pragma once

// "PlatformToStage", "BannerSwitch", "FPSShow", "LogConsole", and the host-driven
// prompts (update, network tip, rating, thanks) as views.
void RegisterHostComponents();
// Full views switch the banner through BannerSwitch::ShowBanner, analytics events go to
// Utils::UploadWithDate, the notch query to StageToPlatform::IsIphoneXMachine.
void ConnectHostHooks();
