#include "app/Program.h"

#include <cstdlib>
#include <memory>
#include <string>

#if QUILLET_DESKTOP
// Scripts and the host stand-in exist only on the desktop; on the phone the host is the
// application itself.
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "devhost/DevHost.h"
#endif
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/gui/Screen.h"
#include "engine/gui/UiSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "host/HostSetup.h"
#include "puzzle/lab/PuzzleLab.h"

namespace Desktop {

Engine::AppConfig MakeAppConfig(const CommandLine& cl) {
  Engine::AppConfig config;
  config.organisation = ORGANISATION;
  config.applicationName = APPLICATION_NAME;
  config.title = WINDOW_TITLE;
  config.headless = cl.headless;
  config.windowWidth = cl.windowWidth;
  config.windowHeight = cl.windowHeight;
  return config;
}

int RunProgram(const CommandLine& cl) {
  using namespace Engine;
  const AppConfig config = MakeAppConfig(cl);
  Resources::SetApplicationName(config.organisation, config.applicationName);
  Resources::SetContentRoot(cl.contentDir.empty() ? Resources::FindDefaultContentRoot() : cl.contentDir);
  if (!Files::IsDirectory(Resources::ContentRoot())) {
    Log::Error("content folder not found: " + Resources::ContentRoot() + " (use --content DIR)");
    return 1;
  }
  if (!cl.dataDir.empty()) Resources::SetPersistentDataPath(cl.dataDir);
  Log::SetFile(Files::Join(Resources::PersistentDataPath(), "quillet.log"));
  Log::Info("content: " + Resources::ContentRoot() + ", data: " + Resources::PersistentDataPath());

  // A headless run opens no sound device unless --sound asks (then the dummy driver
  // keeps it quiet on machines without one): nobody listens, and opening and closing
  // the device cost more than starting the game.
  if (cl.headless) {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    Audio::SetDeviceWanted(cl.sound);
  }

  if (!App::Init(config)) return 1;
  // Headless runs draw at the reference resolution unless --window asks otherwise.
  if (cl.headless) {
    Screen::SetSize(cl.windowGiven ? cl.windowWidth : REFERENCE_WIDTH, cl.windowGiven ? cl.windowHeight : REFERENCE_HEIGHT);
  }
  RegisterAllTypes();
#if QUILLET_DESKTOP
  // A script is read whole before anything runs (it names view classes, so after the
  // types are registered): a typing mistake on its last line costs no run.
  std::unique_ptr<Script::ScriptRunner> script;
  if (!cl.script.empty()) {
    std::string error;
    auto parsed = Script::LoadScript(cl.script, error);
    if (!parsed) {
      Log::Error(error);
      App::Shutdown();
      return 2;
    }
    script = std::make_unique<Script::ScriptRunner>(std::move(*parsed));
  }
  // The desktop stands in for the phone's host application. A settings file named on the
  // command line must exist: silently playing with the defaults would hide a typo.
  if (!cl.hostConfig.empty() && !Files::Exists(cl.hostConfig)) {
    Log::Error("host settings not found: " + cl.hostConfig + " (--host-config FILE)");
    App::Shutdown();
    return 1;
  }
  DevHost::Host::Start(cl.hostConfig, Resources::PersistentDataPath());
#endif
  ConnectHostHooks();
  Tessera::Blocks::PuzzleLab::SetRequestedLevel(cl.level);

  const std::string scene = cl.scene.empty() ? START_SCENE : cl.scene;
  if (!SceneManager::LoadSceneImmediate(scene)) {
    App::Shutdown();
    return 1;
  }
#if QUILLET_DESKTOP
  if (script) script->Start();
#endif
  App::Run(cl.frames);
  int status = 0;
#if QUILLET_DESKTOP
  if (script) {
    if (script->Status() == Script::RunStatus::Running) {
      script->Abandon(App::QuitRequested() ? "the program was closed before the script ended"
                                           : "the run stopped after --frames " + std::to_string(cl.frames) +
                                                 ", before the script ended");
    }
    status = script->ExitCode();
    script.reset();
  }
#endif
  if (!cl.screenshot.empty() && !UiSystem::SaveScreenshot(cl.screenshot)) status = 1;
  App::Shutdown();
  Log::Info("quillet stopped");
  Log::SetFile("");
  return status;
}

}  // namespace Desktop
