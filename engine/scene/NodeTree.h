// NodeTree: builds scene objects from JSON node trees (templates under content/UI
// and content/Prefabs, and the objects of scene files).
//
// A node: {"name": "Frame", "active": true, "rect": {...},
//          "components": [{"type": "Image", "sprite": "Common/panel", ...}, ...],
//          "children": [ ...nodes... ]}
// A node may instead embed another template: {"template": "UI/Button", "name": ...,
// "rect": {...}, "active": ...} builds that template with these overrides.
// The whole tree is built inactive and configured first; then the root is activated,
// so every Awake sees the complete tree. Parsed documents are cached per path.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

class SceneObject;

class NodeTree {
 public:
  // Instantiates the template at a resource path under parent. Null (and a log line
  // naming the path and the fault) when it is missing or malformed.
  static SceneObject* Instantiate(const std::string& resourcePath, SceneObject* parent);
  // A fresh copy of an object built from a template or scene node.
  static SceneObject* Clone(const SceneObject* original, SceneObject* parent);
  // Builds one node of an already parsed document.
  static SceneObject* Build(const std::shared_ptr<const nlohmann::json>& document, const nlohmann::json& node,
                            SceneObject* parent, const std::string& resource);
  // The parsed document at a resource path (cached), or null with error set.
  static std::shared_ptr<const nlohmann::json> LoadDocument(const std::string& resourcePath,
                                                            std::string* error = nullptr);
  static void ClearCache();
};

}  // namespace Engine
