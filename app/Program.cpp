#include "app/Program.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Desktop {

int RunProgram(const CommandLine& cl) {
  using namespace Engine;
  Resources::SetContentRoot(cl.contentDir.empty() ? Resources::FindDefaultContentRoot() : cl.contentDir);
  if (!Files::IsDirectory(Resources::ContentRoot())) {
    Log::Error("content folder not found: " + Resources::ContentRoot() + " (use --content DIR)");
    return 1;
  }
  if (!cl.dataDir.empty()) Resources::SetPersistentDataPath(cl.dataDir);
  Log::SetFile(Files::Join(Resources::PersistentDataPath(), "quillet.log"));
  Log::Info("content: " + Resources::ContentRoot() + ", data: " + Resources::PersistentDataPath());

  AppConfig config;
  config.headless = cl.headless;
  config.windowWidth = cl.windowWidth;
  config.windowHeight = cl.windowHeight;
  if (!App::Init(config)) return 1;
  RegisterAllTypes();

  const std::string scene = cl.scene.empty() ? START_SCENE : cl.scene;
  if (!SceneManager::LoadSceneImmediate(scene)) {
    App::Shutdown();
    return 1;
  }
  App::Run(cl.frames);
  App::Shutdown();
  Log::Info("quillet stopped");
  Log::SetFile("");
  return 0;
}

}  // namespace Desktop
