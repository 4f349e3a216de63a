#include "engine/scene/NodeTree.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
using nlohmann::json;

namespace {

std::unordered_map<std::string, std::shared_ptr<const json>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const json>> cache;
  return cache;
}

constexpr int kMaxTemplateDepth = 16;

// Lets the components of one template's nodes look up the nodes they name. Nodes of
// an embedded template belong to that template and were resolved with its own root.
void ResolveTree(SceneObject& root, SceneObject& node, const json* document) {
  const auto& src = node.SourceNode();
  if (&node != &root && (!src || src->document.get() != document)) return;
  for (std::size_t i = 0; i < node.Components().size(); ++i) node.Components()[i]->ResolveReferences(root);
  for (SceneObject* child : node.Children()) ResolveTree(root, *child, document);
}

void ResolveTemplate(SceneObject& root) {
  const auto& src = root.SourceNode();
  ResolveTree(root, root, src ? src->document.get() : nullptr);
}

// Builds node under parent without activating anything; returns the new object.
SceneObject* BuildInactive(const std::shared_ptr<const json>& doc, const json& node, SceneObject* parent,
                           const std::string& resource, int depth, bool& ok);

SceneObject* BuildEmbedded(const json& node, SceneObject* parent, const std::string& resource, int depth, bool& ok) {
  const std::string path = node["template"].get<std::string>();
  if (depth >= kMaxTemplateDepth) {
    Log::Error("template \"" + resource + "\": templates nest too deep at \"" + path + "\"");
    ok = false;
    return nullptr;
  }
  std::string error;
  auto inner = NodeTree::LoadDocument(path, &error);
  if (!inner) {
    Log::Error("template \"" + resource + "\": cannot embed \"" + path + "\": " + error);
    ok = false;
    return nullptr;
  }
  SceneObject* o = BuildInactive(inner, *inner, parent, path, depth + 1, ok);
  if (!o) return nullptr;
  ResolveTemplate(*o);
  if (auto n = node.find("name"); n != node.end() && n->is_string()) o->SetName(n->get<std::string>());
  if (auto r = node.find("rect"); r != node.end()) o->Rect().ReadJson(*r);
  return o;
}

SceneObject* BuildInactive(const std::shared_ptr<const json>& doc, const json& node, SceneObject* parent,
                           const std::string& resource, int depth, bool& ok) {
  if (!node.is_object()) {
    Log::Error("template \"" + resource + "\": a node is not a JSON object");
    ok = false;
    return nullptr;
  }
  if (node.contains("template") && node["template"].is_string()) {
    SceneObject* o = BuildEmbedded(node, parent, resource, depth, ok);
    if (o && node.contains("active") && node["active"].is_boolean()) o->SetActive(node["active"].get<bool>());
    return o;
  }
  std::string name = node.value("name", std::string("Node"));
  SceneObject* o = SceneObject::Create(name, parent);
  // Inactive while building, so no component wakes before the tree is complete.
  o->SetActive(false);
  o->SetSourceNode(std::make_shared<SceneObject::Source>(SceneObject::Source{doc, &node, resource}));
  if (auto r = node.find("rect"); r != node.end()) o->Rect().ReadJson(*r);

  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      Log::Error("template \"" + resource + "\": \"children\" of '" + name + "' is not an array");
      ok = false;
    } else {
      for (const json& child : *children) {
        SceneObject* c = BuildInactive(doc, child, o, resource, depth, ok);
        if (c && !(child.contains("active") && child["active"].is_boolean() && !child["active"].get<bool>())) {
          c->SetActive(true);
        }
      }
    }
  }
  if (auto comps = node.find("components"); comps != node.end()) {
    if (!comps->is_array()) {
      Log::Error("template \"" + resource + "\": \"components\" of '" + name + "' is not an array");
      ok = false;
    } else {
      for (const json& cj : *comps) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
          Log::Error("template \"" + resource + "\": a component of '" + name + "' has no \"type\"");
          ok = false;
          continue;
        }
        Component* c = ComponentRegistry::Add(o, cj["type"].get<std::string>());
        if (!c) {
          ok = false;
          continue;
        }
        try {
          c->Configure(cj);
        } catch (const std::exception& e) {
          Log::Error("template \"" + resource + "\": bad fields for " + cj["type"].get<std::string>() + " on '" +
                     o->Path() + "': " + e.what());
        }
      }
    }
  }
  return o;
}

}  // namespace

std::shared_ptr<const json> NodeTree::LoadDocument(const std::string& resourcePath, std::string* error) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::string readError;
  auto text = Resources::LoadText(resourcePath, &readError);
  if (!text) {
    if (error) *error = readError;
    return nullptr;
  }
  auto doc = std::make_shared<json>(json::parse(*text, nullptr, false));
  if (doc->is_discarded()) {
    std::string text2 = "\"" + resourcePath + "\" is not valid JSON";
    Log::Error(text2);
    if (error) *error = text2;
    return nullptr;
  }
  std::shared_ptr<const json> result = doc;
  cache.emplace(resourcePath, result);
  return result;
}

SceneObject* NodeTree::Build(const std::shared_ptr<const json>& document, const json& node, SceneObject* parent,
                             const std::string& resource) {
  bool ok = true;
  SceneObject* root = BuildInactive(document, node, parent, resource, 0, ok);
  if (!root) return nullptr;
  if (!root->SourceNode() || root->SourceNode()->document == document) ResolveTemplate(*root);
  bool active = !(node.contains("active") && node["active"].is_boolean() && !node["active"].get<bool>());
  root->SetActive(active);
  return root;
}

SceneObject* NodeTree::Instantiate(const std::string& resourcePath, SceneObject* parent) {
  std::string error;
  auto doc = LoadDocument(resourcePath, &error);
  if (!doc) return nullptr;
  return Build(doc, *doc, parent, resourcePath);
}

SceneObject* NodeTree::Clone(const SceneObject* original, SceneObject* parent) {
  if (!original) return nullptr;
  const auto& src = original->SourceNode();
  if (!src || !src->node) {
    Log::Error("cannot copy '" + original->Path() + "': it was not built from a template");
    return nullptr;
  }
  SceneObject* copy = Build(src->document, *src->node, parent, src->resource);
  if (copy) {
    copy->SetName(original->Name());
    copy->Rect().CopyFrom(original->Rect());
  }
  return copy;
}

void NodeTree::ClearCache() { Cache().clear(); }

}  // namespace Engine
