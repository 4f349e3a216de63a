#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  auto* o = new SceneObject(std::move(name));
  if (parent) {
    o->m_parent = parent;
    parent->m_children.push_back(o);
    o->m_activeInHierarchy = parent->m_activeInHierarchy;
  } else {
    World::AddRoot(o, -1);
  }
  return o;
}

SceneObject* SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return m_children[static_cast<std::size_t>(index)];
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->m_owner = this;
  m_components.push_back(std::move(component));
  if (m_activeInHierarchy && !m_destroying) {
    c->m_awoken = true;
    c->Awake();
    // Awake may have deactivated the object or disabled the component.
    if (m_activeInHierarchy && c->m_enabled && !c->m_destroying) World::ComponentBecameActive(c);
  }
}

Component* SceneObject::AddComponentByName(const std::string& typeName) {
  return ComponentRegistry::Add(this, typeName);
}

void SceneObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  bool parentActive = m_parent ? m_parent->m_activeInHierarchy : true;
  bool now = parentActive && active;
  if (now != m_activeInHierarchy) SetActiveInHierarchy(now);
}

void SceneObject::SetActiveInHierarchy(bool active) {
  m_activeInHierarchy = active;
  // Indexing (not iterators): callbacks may add components or children.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    if (c->m_destroying) continue;
    if (active) {
      if (!c->m_awoken) {
        c->m_awoken = true;
        c->Awake();
      }
      if (m_activeInHierarchy && c->m_enabled) World::ComponentBecameActive(c);
    } else {
      World::ComponentBecameInactive(c);
      // A deactivated object's routines end, as they would on a phone.
      c->StopAllRoutines();
    }
    if (m_activeInHierarchy != active) return;  // a callback flipped us back
  }
  for (std::size_t i = 0; i < m_children.size(); ++i) {
    SceneObject* child = m_children[i];
    if (child->m_activeSelf && child->m_activeInHierarchy != active) child->SetActiveInHierarchy(active);
  }
}

void SceneObject::RemoveFromParentList() {
  if (m_parent) {
    // A child is listed once. Searched from the back, since the child leaving is most
    // often a recent one (pools take back what they lent last), which also makes the
    // erase move nothing.
    auto& siblings = m_parent->m_children;
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
    m_parent = nullptr;
  } else {
    World::RemoveRoot(this);
  }
}

void SceneObject::SetParent(SceneObject* parent, int index) {
  if (parent == this || (parent && parent->IsDescendantOf(this))) {
    Log::Error("SetParent: " + m_name + " cannot become a child of itself or of its own descendant");
    return;
  }
  bool wasActive = m_activeInHierarchy;
  RemoveFromParentList();
  if (parent) {
    auto& siblings = parent->m_children;
    if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
    siblings.insert(siblings.begin() + index, this);
    m_parent = parent;
  } else {
    m_survivesLoad = false;
    World::AddRoot(this, index);
  }
  // The rectangle is placed in the new parent's rectangle from now on.
  m_rect.MarkDirty();
  bool now = m_activeSelf && (parent ? parent->m_activeInHierarchy : true);
  if (now != wasActive) SetActiveInHierarchy(now);
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = m_parent ? m_parent->m_children : World::Roots();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = m_parent ? m_parent->m_children : World::MutableRoots();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  siblings.erase(it);
  if (index < 0) index = 0;
  if (index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
  siblings.insert(siblings.begin() + index, this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = m_parent; o; o = o->m_parent) {
    if (o == ancestor) return true;
  }
  return false;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    for (SceneObject* child : current->m_children) {
      if (child->m_name == part && !child->m_destroying) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
  std::string path = m_name;
  for (const SceneObject* o = m_parent; o; o = o->m_parent) path = o->m_name + "/" + path;
  return path;
}

void SceneObject::DontDestroyOnLoad() {
  if (m_parent) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + m_name);
    return;
  }
  m_survivesLoad = true;
}

void SceneObject::MarkDestroying() {
  m_destroying = true;
  for (SceneObject* child : m_children) child->MarkDestroying();
}

void SceneObject::Destroy(SceneObject* object) {
  if (!object || object->m_destroying) return;
  object->MarkDestroying();
  World::QueueDestroy(object);
}

void SceneObject::DestroyImmediate(SceneObject* object) {
  if (!object) return;
  // Children first, last child first, so a parent's OnDestroy still sees itself intact.
  while (!object->m_children.empty()) DestroyImmediate(object->m_children.back());
  object->m_destroying = true;
  for (std::size_t i = 0; i < object->m_components.size(); ++i) {
    Component* c = object->m_components[i].get();
    World::ComponentBecameInactive(c);
    c->StopAllRoutines();
  }
  for (std::size_t i = 0; i < object->m_components.size(); ++i) {
    Component* c = object->m_components[i].get();
    c->m_destroying = true;
    if (c->m_awoken) {
      c->m_awoken = false;
      c->OnDestroy();
    }
  }
  object->RemoveFromParentList();
  delete object;
}

}  // namespace Engine
