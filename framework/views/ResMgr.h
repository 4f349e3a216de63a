// ResMgr: loads the game's assets by resource path ("UI/LevelView", "Prefabs/Cash",
// "Data/LotteryCfg"): texts, templates and sprite atlases. Made on first use, lives
// for the process; what it loads is cached by the engine's loaders. A missing asset
// is logged by the loader and answered with none.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {
class SceneObject;
struct Sprite;
}  // namespace Engine

namespace Tessera {

// An atlas under "UI/Atlas/" + tag: its sprites by name.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string tag) : m_tag(std::move(tag)) {}
  const std::string& Tag() const { return m_tag; }
  // The named sprite, or null (logged once) when it is missing.
  const Engine::Sprite* GetSprite(const std::string& name) const;

 private:
  std::string m_tag;
};

class ResMgr {
 public:
  static ResMgr& Instance();

  // The text of the asset at path, or none.
  std::optional<std::string> LoadAsset(const std::string& path) const;
  // The template at path (its parsed node tree), or null.
  std::shared_ptr<const nlohmann::json> LoadTemplate(const std::string& path) const;
  // A copy of the template at path under parent, or null.
  Engine::SceneObject* Instantiate(const std::string& path, Engine::SceneObject* parent) const;
  // The atlas at "UI/Atlas/" + tag, or null when there is no such atlas.
  const SpriteAtlas* LoadAtlas(const std::string& tag);
  // The named sprite of that atlas; null when the atlas or the sprite is missing.
  const Engine::Sprite* LoadSpriteWithAtlas(const std::string& atlasName, const std::string& spriteName);

 private:
  ResMgr() = default;
  std::unordered_map<std::string, std::unique_ptr<SpriteAtlas>> m_atlases;
};

}  // namespace Tessera
