// Scene files: the input is a scene's JSON, loaded as the scene manager loads a scene
// (every root built, components configured and woken), run for two frames and
// destroyed. Templates a scene names come from the shipped content.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/app/App.h"
#include "engine/io/Resources.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

// A content folder that mirrors the shipped one, with the input as one more scene.
const std::string& ContentRoot() {
  static const std::string root = [] {
    namespace fs = std::filesystem;
    const fs::path shipped = QUILLET_SOURCE_DIR "/content";
    const fs::path mirror = Fuzz::ScratchFolder() + "/content";
    fs::create_directories(mirror / "Scenes");
    for (const auto& e : fs::directory_iterator(shipped)) {
      if (e.path().filename() != "Scenes") fs::create_directory_symlink(e.path(), mirror / e.path().filename());
    }
    return mirror.string();
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietEngine();
  Engine::Resources::SetContentRoot(ContentRoot());
  Engine::Resources::SetPersistentDataPath(Fuzz::ScratchFolder() + "/data");
  Fuzz::WriteFile(ContentRoot() + "/Scenes/Fuzz.json", Fuzz::Text(data, size));
  Engine::NodeTree::ClearCache();
  if (Engine::SceneManager::LoadSceneImmediate("Fuzz")) {
    Engine::App::Step(1.0 / 60.0);
    Engine::App::Step(1.0 / 60.0);
  }
  Engine::World::DestroyAll(true);
  Engine::SceneManager::Reset();
  return 0;
}
