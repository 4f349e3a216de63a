// SceneObject: a node of the scene tree: name, active flag, parent and ordered
// children, components and a RectTransform. Root objects are owned by the World,
// children by their parent, components by their object. Destroy() is deferred to
// the end of the frame; Ref<SceneObject> reads empty once the object is gone.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"

namespace Engine {

class Component;

class SceneObject final : public Object {
 public:
  // Creates an active object under parent (or as a root when parent is null).
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  // Marks the object and its subtree for destruction at the end of the frame.
  static void Destroy(SceneObject* object);
  // Destroys at once (callbacks run now). Only for teardown and scene changes.
  static void DestroyImmediate(SceneObject* object);

  ~SceneObject() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);
  bool IsDestroying() const { return m_destroying; }

  SceneObject* Parent() const { return m_parent; }
  // Moves under a new parent (null: becomes a root) at index, or last when index < 0.
  void SetParent(SceneObject* parent, int index = -1);
  const std::vector<SceneObject*>& Children() const { return m_children; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  SceneObject* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsDescendantOf(const SceneObject* ancestor) const;

  // Descendant by slash path of child names ("GameUIArea/BtnLayout"); inactive ones
  // count. Empty path is this object. Null when no such node.
  SceneObject* Find(std::string_view path) const;
  // Slash path from the root down to this object.
  std::string Path() const;

  RectTransform& Rect() { return m_rect; }
  const RectTransform& Rect() const { return m_rect; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  // Adds a component type registered by name; null (and a log line) if unknown.
  Component* AddComponentByName(const std::string& typeName);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components) {
      if (c->IsDestroying()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    }
  }
  // Depth-first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : m_children) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    GetComponents<T>(out);
    for (SceneObject* child : m_children) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->m_parent) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // Kept when a new scene is loaded (only root objects can survive).
  void DontDestroyOnLoad();
  bool SurvivesLoad() const { return m_survivesLoad; }

  // The template node this object was built from, for Instantiate.
  struct Source;
  const std::shared_ptr<const Source>& SourceNode() const { return m_source; }
  void SetSourceNode(std::shared_ptr<const Source> source) { m_source = std::move(source); }

 private:
  friend class World;
  friend class Component;
  explicit SceneObject(std::string name);

  void AttachComponent(std::unique_ptr<Component> component);
  void RemoveFromParentList();
  void SetActiveInHierarchy(bool active);
  void MarkDestroying();

  std::string m_name;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroying = false;
  bool m_survivesLoad = false;
  SceneObject* m_parent = nullptr;
  std::vector<SceneObject*> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  RectTransform m_rect{this};
  std::shared_ptr<const Source> m_source;
};

// Where an object built from a template or scene came from.
struct SceneObject::Source {
  std::shared_ptr<const nlohmann::json> document;
  const nlohmann::json* node = nullptr;
  std::string resource;
};

template <class T>
T* Component::GetComponent() const {
  return m_owner ? m_owner->GetComponent<T>() : nullptr;
}

}  // namespace Engine
