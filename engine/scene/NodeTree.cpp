#include "engine/scene/NodeTree.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/gui/JsonFields.h"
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
// Children nest at most this deep within one document; the builder recurses per level.
constexpr int kMaxChildDepth = 64;
// Any value of a document nests at most this deep (fields of components included):
// copying or comparing JSON recurses per level.
constexpr int kMaxDocumentDepth = 256;

// The node's "active" field, true when absent; a wrong shape is warned about.
bool ActiveField(const json& node) {
  bool active = true;
  Json::Read(node, "active", active);
  return active;
}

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
                           const std::string& resource, int depth, int level, bool& ok);

SceneObject* BuildEmbedded(const json& node, const std::string& path, SceneObject* parent, const std::string& resource,
                           int depth, bool& ok) {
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
  SceneObject* o = BuildInactive(inner, *inner, parent, path, depth + 1, 0, ok);
  if (!o) return nullptr;
  ResolveTemplate(*o);
  Json::FieldContext where("template \"" + resource + "\": node embedding \"" + path + "\"");
  std::string name;
  if (Json::Read(node, "name", name)) o->SetName(name);
  if (auto r = node.find("rect"); r != node.end()) o->Rect().ReadJson(*r);
  return o;
}

SceneObject* BuildInactive(const std::shared_ptr<const json>& doc, const json& node, SceneObject* parent,
                           const std::string& resource, int depth, int level, bool& ok) {
  if (!node.is_object()) {
    Log::Error("template \"" + resource + "\": a node is not a JSON object");
    ok = false;
    return nullptr;
  }
  if (level >= kMaxChildDepth) {
    Log::Error("template \"" + resource + "\": children nest deeper than " + std::to_string(kMaxChildDepth) +
               " levels under '" + (parent ? parent->Path() : std::string()) + "'; the rest is left out");
    ok = false;
    return nullptr;
  }
  if (auto t = node.find("template"); t != node.end()) {
    if (t->is_string()) {
      // Built inactive like any node; the caller applies the embedding node's "active".
      return BuildEmbedded(node, t->get<std::string>(), parent, resource, depth, ok);
    }
    Log::Warning("template \"" + resource + "\": field \"template\" should be a string; the node is built as a plain node");
  }
  std::string name = "Node";
  {
    Json::FieldContext where("template \"" + resource + "\": a node under '" + (parent ? parent->Path() : std::string()) + "'");
    Json::Read(node, "name", name);
  }
  SceneObject* o = SceneObject::Create(name, parent);
  // Inactive while building, so no component wakes before the tree is complete.
  o->SetActive(false);
  o->SetSourceNode(std::make_shared<SceneObject::Source>(SceneObject::Source{doc, &node, resource}));
  if (auto r = node.find("rect"); r != node.end()) {
    Json::FieldContext where("template \"" + resource + "\": rect of '" + o->Path() + "'");
    o->Rect().ReadJson(*r);
  }

  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      Log::Error("template \"" + resource + "\": \"children\" of '" + name + "' is not an array");
      ok = false;
    } else {
      for (const json& child : *children) {
        SceneObject* c = BuildInactive(doc, child, o, resource, depth, level + 1, ok);
        if (!c) continue;
        Json::FieldContext where("template \"" + resource + "\": node '" + c->Path() + "'");
        if (ActiveField(child)) c->SetActive(true);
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
        const std::string& type = cj["type"].get_ref<const std::string&>();
        Component* c = ComponentRegistry::Add(o, type);
        if (!c) {
          ok = false;
          continue;
        }
        Json::FieldContext where("template \"" + resource + "\": " + type + " on '" + o->Path() + "'");
        try {
          c->Configure(cj);
        } catch (const std::exception& e) {
          // A component that reads a field by hand may still throw; its other fields stand.
          Log::Error("template \"" + resource + "\": bad fields for " + type + " on '" + o->Path() + "': " + e.what());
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
  bool tooDeep = false;
  const json::parser_callback_t depthCheck = [&tooDeep](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDocumentDepth) tooDeep = true;
    return !tooDeep;
  };
  auto doc = std::make_shared<json>(json::parse(*text, depthCheck, false));
  if (doc->is_discarded() || tooDeep) {
    std::string text2 = "\"" + resourcePath + "\" " +
                        (tooDeep ? "nests deeper than " + std::to_string(kMaxDocumentDepth) + " levels"
                                 : std::string("is not valid JSON"));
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
  SceneObject* root = BuildInactive(document, node, parent, resource, 0, 0, ok);
  if (!root) return nullptr;
  if (!root->SourceNode() || root->SourceNode()->document == document) ResolveTemplate(*root);
  Json::FieldContext where("template \"" + resource + "\": node '" + root->Path() + "'");
  root->SetActive(ActiveField(node));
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
