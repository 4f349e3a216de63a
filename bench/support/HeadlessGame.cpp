/*
 * Brings the engine up in the constructor and takes it down in the destructor. The scene load
 * comes last, after the screen size, content root, data path and types are set.
 */
#include "support/HeadlessGame.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/Program.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/gui/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/prefs/PlayerPrefsMgr.h"

namespace Bench {

// The final 0 given to setenv keeps an SDL_AUDIODRIVER already set in the environment.
HeadlessGame::HeadlessGame(const char* scene, int width, int height, const std::string& tag) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  Engine::Log::SetStderr(false);
  Engine::AppConfig config;
  config.headless = true;
  Engine::App::Init(config);
  Engine::Screen::SetSize(width, height);
  Engine::Resources::SetContentRoot(Engine::Resources::FindDefaultContentRoot());
  // The process id keeps simultaneous runs apart: tag "shot" in process 4242 gives
  // quillet-bench-shot-4242.
  m_dataDir = (std::filesystem::temp_directory_path() / ("quillet-bench-" + tag + "-" + std::to_string(::getpid())))
                  .string();
  std::filesystem::create_directories(m_dataDir);
  // A benchmark may start the game more than once in a process: each start gets a fresh player.
  Engine::PlayerPrefs::Close();
  Engine::Resources::SetPersistentDataPath(m_dataDir);
  PlayerPrefsMgr::ResetInstance();
  Desktop::RegisterAllTypes();
  Engine::SceneManager::LoadSceneImmediate(scene);
}

HeadlessGame::~HeadlessGame() {
  Engine::App::Shutdown();
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_dataDir, ignored);
}

}  // namespace Bench
