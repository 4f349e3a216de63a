/*
 * Gives the game one access point to texts, templates and atlases, passing the work to the
 * engine's loaders. Only the atlas wrappers are kept here; a wrapper holds just its tag and asks
 * the engine for the sprite at each call.
 */
#include "framework/views/ResMgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprites.h"
#include "engine/scene/NodeTree.h"

namespace Tessera {

const Engine::Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
  return Engine::Sprites::Get(m_tag, name);
}

ResMgr& ResMgr::Instance() {
  // Allocated once and never deleted, so it can still be used while other static objects are being
  // destroyed at exit.
  static ResMgr* instance = new ResMgr();
  return *instance;
}

std::optional<std::string> ResMgr::LoadAsset(const std::string& path) const {
  return Engine::Resources::LoadText(path);
}

std::shared_ptr<const nlohmann::json> ResMgr::LoadTemplate(const std::string& path) const {
  std::string error;
  auto document = Engine::NodeTree::LoadDocument(path, &error);
  if (!document) Engine::Log::Error("[ResMgr] LoadTemplate | " + error);
  return document;
}

Engine::SceneObject* ResMgr::Instantiate(const std::string& path, Engine::SceneObject* parent) const {
  return Engine::NodeTree::Instantiate(path, parent);
}

const SpriteAtlas* ResMgr::LoadAtlas(const std::string& tag) {
  if (auto it = m_atlases.find(tag); it != m_atlases.end()) return it->second.get();
  // A failed tag is not remembered: each later call tests and logs again.
  if (!Engine::Sprites::HasAtlas(tag)) {
    Engine::Log::Error("[ResMgr] LoadAtlas | no atlas UI/Atlas/" + tag);
    return nullptr;
  }
  // The map owns the atlas and never erases it, so the returned pointer stays valid as the map
  // grows.
  return m_atlases.emplace(tag, std::make_unique<SpriteAtlas>(tag)).first->second.get();
}

const Engine::Sprite* ResMgr::LoadSpriteWithAtlas(const std::string& atlasName,
                                                  const std::string& spriteName) {
  const SpriteAtlas* atlas = LoadAtlas(atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace Tessera
