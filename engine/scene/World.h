// World: all live scene objects of the process and the per-frame component passes
// (start, update, late update, deferred destruction). One per process; Reset()
// destroys everything (tests, shutdown). Iteration is safe against objects and
// components being added, disabled or destroyed from inside any callback.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Component;

class World {
 public:
  static const std::vector<SceneObject*>& Roots();

  // Frame passes, called by the app loop in this order.
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void FlushDestroyed();
  static void BroadcastApplicationPause(bool paused);

  // Destroys every object now (surviving ones too when all is true).
  static void DestroyAll(bool includeSurvivors);
  static void Reset();

  // First object with the given name (roots first, then depth-first), or null.
  static SceneObject* FindObject(std::string_view name);
  // Visits every object depth-first; stop by returning false.
  static void ForEachObject(const std::function<bool(SceneObject*)>& visit);

  // First enabled component of type T on an object active in the hierarchy.
  template <class T>
  static T* FindObjectOfType() {
    T* found = nullptr;
    ForEachObject([&](SceneObject* o) {
      if (!IsObjectActive(o)) return true;
      found = FindEnabled<T>(o);
      return found == nullptr;
    });
    return found;
  }

  static std::size_t UpdateListSize();

 private:
  friend class SceneObject;
  friend class Component;
  static bool IsObjectActive(const SceneObject* o);
  template <class T>
  static T* FindEnabled(SceneObject* o);

  static void AddRoot(SceneObject* o, int index);
  static void RemoveRoot(SceneObject* o);
  static std::vector<SceneObject*>& MutableRoots();
  static void ComponentBecameActive(Component* c);
  static void ComponentBecameInactive(Component* c);
  static void QueueStart(Component* c);
  static void QueueDestroy(SceneObject* o);
  static void QueueDestroy(Component* c);
  static void ReindexUpdates();
};

}  // namespace Engine

#include "engine/scene/SceneObject.h"
#include "engine/scene/Component.h"

namespace Engine {
inline bool World::IsObjectActive(const SceneObject* o) { return o->ActiveInHierarchy() && !o->IsDestroying(); }
template <class T>
T* World::FindEnabled(SceneObject* o) {
  for (const auto& c : o->Components()) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Enabled() && !c->IsDestroying()) return t;
  }
  return nullptr;
}
}  // namespace Engine
