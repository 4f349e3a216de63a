// PluginExtension: lookups on scene objects for code that is not a view: a
// descendant by slash path, its component, or a component added when missing.
#pragma once
#include <string_view>

#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {

class PluginExtension {
 public:
  // The descendant of go at url, or null with the error "找不到该控件!".
  static Engine::SceneObject* Find(Engine::SceneObject* go, std::string_view url);
  // That descendant's component of type T (null when it has none), with the same
  // error when the path is missing.
  template <class T>
  static T* Find(Engine::SceneObject* go, std::string_view url) {
    Engine::SceneObject* found = Find(go, url);
    return found ? found->GetComponent<T>() : nullptr;
  }
  // The object's component of type T, added first if there is none.
  template <class T>
  static T* AddMissingComponent(Engine::SceneObject* go) {
    if (!go) return nullptr;
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
  }
  template <class T>
  static T* AddMissingComponent(Engine::RectTransform& transform) {
    return AddMissingComponent<T>(transform.Owner());
  }
};

}  // namespace Tessera
