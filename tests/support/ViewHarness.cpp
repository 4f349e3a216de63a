/*
 * Builds a throwaway content folder from links and copies, points the engine at it, and loads the
 * start scene from it so that views run on a real view manager. Analytics events are collected in
 * a list from before the scene loads, and ShownViews filters that list. Content root, type
 * registration and screen size all have to be settled before the scene is loaded.
 */
#include "support/ViewHarness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/gui/Screen.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprites.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneManager.h"
#include "framework/views/Analytics.h"
#include "framework/views/CanvasLayer.h"
#include "framework/views/UIMgr.h"
#include "framework/views/ViewCatalog.h"
#include "framework/views/ViewHooks.h"
#include "host/HostSetup.h"
#include "rewards/RewardCatalog.h"
#include "screens/ScreenCatalog.h"
#include "ui/UiCatalog.h"

namespace fs = std::filesystem;

std::string ViewHarness::FixtureContent() {
  return std::string(QUILLET_SOURCE_DIR) + "/tests/content-fixtures";
}

void ViewHarness::SetUp() {
  UiHarness::SetUp();
  // Shared folders are linked, templates copied: both trees' UI/*.json end up side by side.
  const fs::path source = SourceContent();
  const fs::path root = m_content.Path();
  for (const char* folder : {"Fonts", "Prefabs", "Data", "Audio", "Host"}) {
    if (fs::exists(source / folder)) fs::create_directory_symlink(source / folder, root / folder);
  }
  // The start scene without its start-up flow: views are tested on a view manager that
  // stays put, not one that moves on to the loading scene.
  fs::create_directories(root / "Scenes");
  for (const auto& entry : fs::directory_iterator(source / "Scenes")) {
    // Start.json gets no link because it is written below as a real file: writing through a link
    // would change the repository's own scene.
    if (entry.path().filename() != "Start.json") fs::create_symlink(entry.path(), root / "Scenes" / entry.path().filename());
  }
  nlohmann::json start = nlohmann::json::parse(std::ifstream(source / "Scenes" / "Start.json"));
  nlohmann::json& objects = start["objects"];
  for (auto it = objects.begin(); it != objects.end();) {
    const nlohmann::json& components = it->value("components", nlohmann::json::array());
    const bool startUp = std::any_of(components.begin(), components.end(),
                                     [](const nlohmann::json& c) { return c.value("type", "") == "InitMgr"; });
    // Erase returns the iterator of the next object, so the loop steps forward itself only when it
    // keeps one.
    it = startUp ? objects.erase(it) : it + 1;
  }
  std::ofstream(root / "Scenes" / "Start.json") << start.dump();
  fs::create_directories(root / "UI");
  fs::create_directory_symlink(source / "UI" / "Atlas", root / "UI" / "Atlas");
  for (const fs::path& dir : {source / "UI", fs::path(FixtureContent()) / "UI"}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      // The Atlas folder is not a regular file and is passed over here, having been linked above.
      // copy_file throws when the target exists, so a test template must not share its file name
      // with a template of the repository.
      if (entry.is_regular_file()) fs::copy_file(entry.path(), root / "UI" / entry.path().filename());
    }
  }
  Engine::Resources::SetContentRoot(root.string());
  // Caches are emptied after the root has changed, so that nothing loaded from another content
  // folder is served for the same name.
  Engine::Resources::ClearCache();
  Engine::NodeTree::ClearCache();
  Engine::Sprites::Clear();

  // The sink captures this fixture, so TearDown has to remove it before the fixture is destroyed.
  Tessera::Analytics::SetSink([this](const std::string& op, const std::string& entrance,
                                     const std::string& tab, const std::string& remark) {
    m_events.push_back({op, entrance, tab, remark});
  });
  Tessera::RegisterViewComponents();
  Tessera::RegisterViews();
  RegisterHostComponents();
  Tessera::RegisterUiTypes();
  Tessera::RegisterRewardTypes();
  Tessera::RegisterScreenTypes();
  Engine::Screen::SetSize(m_screenWidth, m_screenHeight);
  ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate("Start"));
  // A fatal failure in SetUp keeps the test body from running, which is why Mgr can dereference
  // the instance without a check.
  ASSERT_NE(Tessera::UIMgr::Instance(), nullptr);
  Step(1);
}

void ViewHarness::TearDown() {
  UiHarness::TearDown();
  Tessera::Analytics::SetSink(nullptr);
  Tessera::ViewHooks::Reset();
}

Tessera::UIMgr& ViewHarness::Mgr() const {
  return *Tessera::UIMgr::Instance();
}

Tessera::CanvasLayer& ViewHarness::Layer(Tessera::EViewType type) const {
  return *Mgr().Layer(type);
}

void ViewHarness::Wait(double seconds) {
  // Rounds to the nearest frame, and runs at least one: 0.5 s gives 30 frames, 0 s gives 1.
  const int frames = static_cast<int>(seconds * 60.0 + 0.5);
  Frames(frames < 1 ? 1 : frames);
}

// Keeps the order of the events, and a view shown twice is listed twice.
std::vector<std::string> ViewHarness::ShownViews() const {
  std::vector<std::string> out;
  for (const auto& e : m_events) {
    if (e.operation == "puzzle_interface_show") out.push_back(e.entrance);
  }
  return out;
}
