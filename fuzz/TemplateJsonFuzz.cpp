// View templates and prefabs: the input is a template's JSON, instantiated as views and
// pools instantiate them, cloned, run for a frame and destroyed. Templates it embeds
// come from the shipped content.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/app/App.h"
#include "engine/io/Resources.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

// A content folder that mirrors the shipped one, with the input as one more template.
const std::string& ContentRoot() {
  static const std::string root = [] {
    namespace fs = std::filesystem;
    const fs::path shipped = QUILLET_SOURCE_DIR "/content";
    const fs::path mirror = Fuzz::ScratchFolder() + "/content";
    fs::create_directories(mirror);
    for (const auto& e : fs::directory_iterator(shipped)) fs::create_directory_symlink(e.path(), mirror / e.path().filename());
    fs::create_directories(mirror / "FuzzInput");
    return mirror.string();
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietEngine();
  Engine::Resources::SetContentRoot(ContentRoot());
  Engine::Resources::SetPersistentDataPath(Fuzz::ScratchFolder() + "/data");
  Fuzz::WriteFile(ContentRoot() + "/FuzzInput/Template.json", Fuzz::Text(data, size));
  Engine::NodeTree::ClearCache();
  if (Engine::SceneObject* root = Engine::NodeTree::Instantiate("FuzzInput/Template", nullptr)) {
    Engine::NodeTree::Clone(root, nullptr);
    Engine::App::Step(1.0 / 60.0);
  }
  Engine::World::DestroyAll(true);
  return 0;
}
