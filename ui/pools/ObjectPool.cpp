/*
 * Lends copies of the template and takes them back, using two records that must agree:
 * poolObjects, where a marker's slot is its index, and m_parked, the slots free to lend.
 * CreateObject appends a copy and parks it at once; GetObject takes the smallest parked slot or
 * makes a new copy, then shows it. Every way back ends in Park, which hides the copy and adds its
 * slot again.
 */
#include "ui/pools/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {
namespace {

// Alpha alone would leave an invisible copy that still takes taps, so the three settings change
// together.
void SetGroup(Engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->SetAlpha(shown ? 1.f : 0.f);
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

}  // namespace

ObjectPool::ObjectPool(Engine::SceneObject* objectTemplate_, int initialSize, Engine::SceneObject* parent_,
                       PoolBehaviour poolBehaviour_)
    : objectTemplate(objectTemplate_), parent(parent_), poolBehaviour(poolBehaviour_) {
  // A negative size reserves nothing and skips the loop; cast as it stands, -1 would become a huge
  // number.
  poolObjects.reserve(initialSize > 0 ? static_cast<std::size_t>(initialSize) : 0);
  for (int i = 0; i < initialSize; ++i) CreateObject();
}

// Clears the back pointers of copies that live on; otherwise the static ReturnObjectToPool would
// call into a destroyed pool.
ObjectPool::~ObjectPool() {
  for (auto& ref : poolObjects) {
    if (PoolObject* marker = ref.Get(); marker && marker->pool == this) marker->pool = nullptr;
  }
}

PoolObject* ObjectPool::CreateObject() {
  Engine::SceneObject* copy = Engine::NodeTree::Clone(objectTemplate.Get(), parent.Get());
  if (!copy) {
    Engine::Log::Error("[ObjectPool] the template cannot be copied");
    return nullptr;
  }
  auto* marker = copy->AddComponent<PoolObject>();
  marker->pool = this;
  // Read before the append, so it equals the index the marker is about to get: with 3 copies in
  // the list the new slot is 3. Park needs the slot and, in CanvasGroup pools, the group, so both
  // are set first.
  marker->slot = poolObjects.size();
  if (poolBehaviour == PoolBehaviour::CanvasGroup) {
    auto* group = copy->GetComponent<Engine::CanvasGroup>();
    marker->canvasGroup = group ? group : copy->AddComponent<Engine::CanvasGroup>();
  }
  poolObjects.emplace_back(marker);
  Park(marker);
  return marker;
}

Engine::SceneObject* ObjectPool::GetObject() {
  bool instantiated = false;
  return GetObject(instantiated);
}

PoolObject* ObjectPool::TakeParked() {
  // After ForgetDestroyedCopies every slot in the set has a live marker, so the second pass finds
  // a copy or an empty set.
  for (;;) {
    const std::size_t slot = m_parked.First();
    if (slot == FreeSlots::NONE) return nullptr;
    if (PoolObject* marker = poolObjects[slot].Get()) {
      m_parked.Remove(slot);
      return marker;
    }
    // A parked copy was destroyed from outside: it is no copy any more.
    ForgetDestroyedCopies();
  }
}

// Closes the gaps in place and keeps creation order: if slot 1 of 0 to 3 was destroyed, 2 becomes
// 1 and 3 becomes 2. The old numbers in m_parked then point at other copies, so the set is rebuilt
// from isInPool.
void ObjectPool::ForgetDestroyedCopies() {
  std::size_t kept = 0;
  for (auto& ref : poolObjects) {
    if (PoolObject* marker = ref.Get()) {
      marker->slot = kept;
      poolObjects[kept++] = ref;
    }
  }
  poolObjects.resize(kept);
  m_parked.Clear();
  for (auto& ref : poolObjects) {
    if (PoolObject* marker = ref.Get(); marker->isInPool) m_parked.Add(marker->slot);
  }
}

Engine::SceneObject* ObjectPool::GetObject(bool& instantiated) {
  instantiated = false;
  PoolObject* found = TakeParked();
  if (!found) {
    found = CreateObject();
    if (!found) return nullptr;
    // CreateObject has just parked the new copy; left in the set, its slot would be lent a second
    // time by the next call.
    m_parked.Remove(found->slot);
    instantiated = true;
  }
  Show(found);
  found->isInPool = false;
  return found->Owner();
}

Engine::SceneObject* ObjectPool::GetObject(Engine::SceneObject* newParent) {
  bool instantiated = false;
  return GetObject(newParent, instantiated);
}

Engine::SceneObject* ObjectPool::GetObject(Engine::SceneObject* newParent, bool& instantiated) {
  Engine::SceneObject* copy = GetObject(instantiated);
  if (copy) copy->SetParent(newParent);
  return copy;
}

void ObjectPool::Show(PoolObject* marker) {
  if (poolBehaviour == PoolBehaviour::CanvasGroup) {
    SetGroup(marker->canvasGroup.Get(), true);
  } else {
    marker->Owner()->SetActive(true);
  }
}

void ObjectPool::Park(PoolObject* marker) {
  Engine::SceneObject* copy = marker->Owner();
  if (copy->Parent() != parent.Get()) copy->SetParent(parent.Get());
  if (poolBehaviour == PoolBehaviour::CanvasGroup) {
    SetGroup(marker->canvasGroup.Get(), false);
  } else {
    copy->SetActive(false);
  }
  marker->isInPool = true;
  m_parked.Add(marker->slot);
}

void ObjectPool::ReturnObjectToPool(PoolObject* poolObject) {
  if (!poolObject) return;
  // A slot only has meaning in the pool that gave it: parked here, a foreign copy would mark some
  // other copy's position as free.
  ENGINE_FAIL_IF(poolObject->pool != this, , "[ObjectPool] ReturnObjectToPool: ", poolObject->Owner()->Name(),
                 " is a copy of another pool");
  Park(poolObject);
}

void ObjectPool::ReturnObjectToPool(Engine::SceneObject* object) {
  if (!object) return;
  PoolObject* marker = object->GetComponent<PoolObject>();
  if (!marker || !marker->pool) {
    Engine::Log::Warning("[ObjectPool] ReturnToPool: The gameObject " + object->Name() +
                         " does not belong to any pool.");
    return;
  }
  marker->pool->ReturnObjectToPool(marker);
}

void ObjectPool::ReturnChildObjectsToPool(Engine::SceneObject* parentObject) {
  if (!parentObject) return;
  // Parking can move a child out from under parentObject, so going backwards keeps the lower
  // indexes valid. The test inside covers a return that takes away more than one child.
  for (int i = parentObject->ChildCount() - 1; i >= 0; --i) {
    if (i >= parentObject->ChildCount()) continue;
    ReturnObjectToPool(parentObject->Child(i));
  }
}

void ObjectPool::ReturnAllObjectsToPool() {
  // Latest-made first: lent in creation order, they leave their parent from its end, and
  // the earliest-made, handed out first again, end up last under the pool's parent, so
  // neither move shifts a long list of siblings.
  for (std::size_t i = poolObjects.size(); i-- > 0;) {
    if (PoolObject* marker = poolObjects[i].Get()) Park(marker);
  }
}

void ObjectPool::DestroyAllObjects() {
  for (auto& ref : poolObjects) {
    if (PoolObject* marker = ref.Get()) {
      // Destruction waits for the end of the frame, so the marker is cut loose now; a return
      // before then finds no pool instead of parking a dying copy.
      marker->pool = nullptr;
      Engine::SceneObject::Destroy(marker->Owner());
    }
  }
  poolObjects.clear();
  m_parked.Clear();
}

Engine::SceneObject* ObjectPool::CreatePoolContainer(Engine::SceneObject* containerParent,
                                                     const std::string& name) {
  Engine::SceneObject* container = Engine::SceneObject::Create(name, containerParent);
  container->SetActive(false);
  return container;
}

}  // namespace Tessera
