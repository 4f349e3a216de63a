// ObjectPool: keeps copies of one template object for reuse (board tiles, flying
// reward icons), so they are not built and destroyed again and again. Every copy it
// ever made stays in poolObjects (creation order) until DestroyAllObjects; a pool only
// grows. A parked copy lives under the pool's parent and is either deactivated
// (SceneObject pools) or, when it must keep its layout alive, made invisible and
// untouchable through its canvas group (CanvasGroup pools).
//
// Owned by the component that made it, which must outlive the pool's use. Copies
// outlive their pool as plain objects: a destroyed pool's copies belong to no pool.
// Templates are copied with NodeTree::Clone, so they must come from a template file
// or scene node.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/pools/PoolObject.h"

namespace Engine {
class SceneObject;
class Component;
}  // namespace Engine

namespace Tessera {

// How CanvasGroup pools reach a copy's canvas group, bound once at start-up to the UI
// engine's CanvasGroup (the pool itself knows no UI types).
struct PoolCanvasGroupBinding {
  // The copy's canvas group, added when it has none.
  Engine::Component* (*getOrAdd)(Engine::SceneObject* copy) = nullptr;
  void (*set)(Engine::Component* canvasGroup, float alpha, bool interactable, bool blocksRaycasts) = nullptr;
};

class ObjectPool {
 public:
  enum class PoolBehaviour { SceneObject = 0, CanvasGroup = 1 };

  // Makes initialSize parked copies at once.
  ObjectPool(Engine::SceneObject* objectTemplate, int initialSize, Engine::SceneObject* parent,
             PoolBehaviour poolBehaviour = PoolBehaviour::SceneObject);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // A copy ready for use: the earliest-made parked one, or a new one (instantiated
  // then reads true). Null only when the template cannot be copied (logged).
  Engine::SceneObject* GetObject();
  Engine::SceneObject* GetObject(bool& instantiated);
  // The same, then moved under parent (local placement kept).
  Engine::SceneObject* GetObject(Engine::SceneObject* parent);
  Engine::SceneObject* GetObject(Engine::SceneObject* parent, bool& instantiated);

  // Parks a copy of this pool; parking a parked copy does no harm.
  void ReturnObjectToPool(PoolObject* poolObject);
  // Parks a copy with whichever pool made it; warns for an object of no pool.
  static void ReturnObjectToPool(Engine::SceneObject* object);
  // Returns every child of parent, last child first.
  static void ReturnChildObjectsToPool(Engine::SceneObject* parent);
  void ReturnAllObjectsToPool();
  // Destroys every copy (at the end of the frame) and forgets them.
  void DestroyAllObjects();

  // A new, deactivated object under containerParent: whatever is parked below it is
  // hidden with it.
  static Engine::SceneObject* CreatePoolContainer(Engine::SceneObject* containerParent,
                                                  const std::string& name);

  static void SetCanvasGroupBinding(PoolCanvasGroupBinding binding);

  const std::vector<Engine::Ref<PoolObject>>& PoolObjects() const { return poolObjects; }
  Engine::SceneObject* Parent() const { return parent.Get(); }
  PoolBehaviour Behaviour() const { return poolBehaviour; }

 private:
  PoolObject* CreateObject();
  void Park(PoolObject* marker);
  void Show(PoolObject* marker);

  Engine::Ref<Engine::SceneObject> objectTemplate;
  std::vector<Engine::Ref<PoolObject>> poolObjects;
  Engine::Ref<Engine::SceneObject> parent;
  PoolBehaviour poolBehaviour;
};

}  // namespace Tessera
