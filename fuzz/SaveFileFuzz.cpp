// The save file as the game meets it at start-up: the input is the readable JSON,
// scrambled into save.txt; the save manager, the services and the level manager read
// their sections in one frame and write the file back, then everything is torn down.
#include <memory>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/app/App.h"
#include "engine/io/Resources.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/World.h"
#include "framework/save/SaveManager.h"

namespace {

std::shared_ptr<const nlohmann::json> Services() {
  static const auto scene = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([
    {"name": "SaveManager", "components": [{"type": "SaveManager"}]},
    {"name": "CurrencyManager", "components": [{"type": "CurrencyManager"}]},
    {"name": "MobileAdsManager", "components": [{"type": "MobileAdsManager"}]},
    {"name": "GameEventManager", "components": [{"type": "GameEventManager"}]},
    {"name": "GameManager", "components": [{"type": "GameManager", "numLevelsBetweenAds": 3,
      "bundleInfos": [{"bundleName": "B", "packInfos": [{"packId": "p", "levelFiles": ["a", "b"]}]}]}]}])"));
  return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietEngine();
  Engine::Resources::SetPersistentDataPath(Fuzz::ScratchFolder());
  Fuzz::WriteFile(Tessera::SaveManager::SaveFilePath(), Tessera::SaveManager::Scramble(std::string(Fuzz::Text(data, size))));
  const auto scene = Services();
  for (const auto& node : *scene) Engine::NodeTree::Build(scene, node, nullptr, "fuzz");
  Engine::App::Step(1.0 / 60.0);
  if (auto* saves = Tessera::SaveManager::Instance()) saves->Save();
  Engine::World::DestroyAll(true);
  return 0;
}
