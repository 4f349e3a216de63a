// ObjectPool: keeps copies of one template object for reuse (board tiles, flying
// reward icons), so they are not built and destroyed again and again. Every copy it
// ever made stays in poolObjects (creation order) until DestroyAllObjects; a pool only
// grows. A parked copy lives under the pool's parent and is either deactivated
// (SceneObject pools) or, when it must keep its layout alive, made invisible and
// untouchable through its canvas group (CanvasGroup pools).
//
// Taking and parking a copy cost the same however large the pool has grown: the pool
// keeps the slots of its parked copies in a FreeSlots set, so it never scans its copies
// for a parked one (a board of a thousand cells takes a thousand copies per start).
//
// Owned by the component that made it, which must outlive the pool's use. Copies
// outlive their pool as plain objects: a destroyed pool's copies belong to no pool.
// Templates are copied with NodeTree::Clone, so they must come from a template file
// or scene node.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/pools/FreeSlots.h"
#include "ui/pools/PoolObject.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Tessera {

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

  const std::vector<Engine::Ref<PoolObject>>& PoolObjects() const { return poolObjects; }
  Engine::SceneObject* Parent() const { return parent.Get(); }
  PoolBehaviour Behaviour() const { return poolBehaviour; }

 private:
  PoolObject* CreateObject();
  // The earliest-made parked copy, or null.
  PoolObject* TakeParked();
  // Drops the markers of copies destroyed from outside and renumbers the slots.
  void ForgetDestroyedCopies();
  void Park(PoolObject* marker);
  void Show(PoolObject* marker);

  Engine::Ref<Engine::SceneObject> objectTemplate;
  std::vector<Engine::Ref<PoolObject>> poolObjects;
  Engine::Ref<Engine::SceneObject> parent;
  PoolBehaviour poolBehaviour;
  FreeSlots m_parked;  // positions in poolObjects of the parked copies
};

}  // namespace Tessera
