#include "engine/scene/SceneManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gui/JsonFields.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {
struct SceneState {
  std::string active;
  std::string pending;
  bool hasPending = false;
  int nextListener = 1;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners;
};
SceneState& SceneLoads() {
  static SceneState s;
  return s;
}
}  // namespace

void SceneManager::LoadScene(const std::string& name) {
  SceneLoads().pending = name;
  SceneLoads().hasPending = true;
}

bool SceneManager::HasPendingLoad() { return SceneLoads().hasPending; }

const std::string& SceneManager::ActiveSceneName() { return SceneLoads().active; }

bool SceneManager::LoadSceneImmediate(const std::string& name) {
  std::string error;
  auto doc = NodeTree::LoadDocument("Scenes/" + name, &error);
  if (!doc || !doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
    Log::Error("Scene '" + name + "' couldn't be loaded" + (error.empty() ? ": it has no \"objects\" list" : ": " + error));
    return false;
  }
  World::DestroyAll(false);
  SceneLoads().active = name;
  for (const auto& node : (*doc)["objects"]) {
    SceneObject* root = NodeTree::Build(doc, node, nullptr, "Scenes/" + name);
    if (!root) continue;
    Json::FieldContext where("scene \"" + name + "\": object '" + root->Path() + "'");
    bool survives = false;
    if (Json::Read(node, "dontDestroyOnLoad", survives) && survives) root->DontDestroyOnLoad();
  }
  Log::Info("scene loaded: " + name);
  auto listeners = SceneLoads().listeners;  // a listener may add or remove listeners
  for (auto& [id, fn] : listeners) fn(name);
  return true;
}

void SceneManager::ApplyPendingLoad() {
  SceneState& s = SceneLoads();
  if (!s.hasPending) return;
  s.hasPending = false;
  std::string name = std::move(s.pending);
  LoadSceneImmediate(name);
}

int SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
  int id = SceneLoads().nextListener++;
  SceneLoads().listeners.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  auto& l = SceneLoads().listeners;
  for (auto it = l.begin(); it != l.end(); ++it) {
    if (it->first == id) {
      l.erase(it);
      return;
    }
  }
}

void SceneManager::Reset() {
  SceneState& s = SceneLoads();
  s.active.clear();
  s.pending.clear();
  s.hasPending = false;
  s.listeners.clear();
}

}  // namespace Engine
