#include "ui/pools/ObjectPool.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {
namespace {
PoolCanvasGroupBinding g_canvasGroups;
}

void ObjectPool::SetCanvasGroupBinding(PoolCanvasGroupBinding binding) {
  g_canvasGroups = binding;
}

ObjectPool::ObjectPool(Engine::SceneObject* objectTemplate_, int initialSize, Engine::SceneObject* parent_,
                       PoolBehaviour poolBehaviour_)
    : objectTemplate(objectTemplate_), parent(parent_), poolBehaviour(poolBehaviour_) {
  if (poolBehaviour == PoolBehaviour::CanvasGroup && (!g_canvasGroups.getOrAdd || !g_canvasGroups.set)) {
    assert(!"ObjectPool::SetCanvasGroupBinding must run at start-up");
    Engine::Log::Error(
        "[ObjectPool] CanvasGroup pools need ObjectPool::SetCanvasGroupBinding; parking by deactivating");
    poolBehaviour = PoolBehaviour::SceneObject;
  }
  poolObjects.reserve(initialSize > 0 ? static_cast<std::size_t>(initialSize) : 0);
  for (int i = 0; i < initialSize; ++i) CreateObject();
}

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
  if (poolBehaviour == PoolBehaviour::CanvasGroup) marker->canvasGroup = g_canvasGroups.getOrAdd(copy);
  poolObjects.emplace_back(marker);
  Park(marker);
  return marker;
}

Engine::SceneObject* ObjectPool::GetObject() {
  bool instantiated = false;
  return GetObject(instantiated);
}

Engine::SceneObject* ObjectPool::GetObject(bool& instantiated) {
  instantiated = false;
  PoolObject* found = nullptr;
  for (std::size_t i = 0; i < poolObjects.size();) {
    PoolObject* marker = poolObjects[i].Get();
    if (!marker) {  // its copy was destroyed from outside: it is no copy any more
      poolObjects.erase(poolObjects.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (marker->isInPool) {
      found = marker;
      break;
    }
    ++i;
  }
  if (!found) {
    found = CreateObject();
    if (!found) return nullptr;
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
    if (Engine::Component* group = marker->canvasGroup.Get()) g_canvasGroups.set(group, 1.f, true, true);
  } else {
    marker->Owner()->SetActive(true);
  }
}

void ObjectPool::Park(PoolObject* marker) {
  Engine::SceneObject* copy = marker->Owner();
  if (copy->Parent() != parent.Get()) copy->SetParent(parent.Get());
  if (poolBehaviour == PoolBehaviour::CanvasGroup) {
    if (Engine::Component* group = marker->canvasGroup.Get()) g_canvasGroups.set(group, 0.f, false, false);
  } else {
    copy->SetActive(false);
  }
  marker->isInPool = true;
}

void ObjectPool::ReturnObjectToPool(PoolObject* poolObject) {
  if (!poolObject) return;
  assert(poolObject->pool == this && "a copy goes back to the pool that made it");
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
  for (int i = parentObject->ChildCount() - 1; i >= 0; --i) {
    if (i >= parentObject->ChildCount()) continue;
    ReturnObjectToPool(parentObject->Child(i));
  }
}

void ObjectPool::ReturnAllObjectsToPool() {
  for (std::size_t i = 0; i < poolObjects.size(); ++i) {
    if (PoolObject* marker = poolObjects[i].Get()) Park(marker);
  }
}

void ObjectPool::DestroyAllObjects() {
  for (auto& ref : poolObjects) {
    if (PoolObject* marker = ref.Get()) {
      marker->pool = nullptr;
      Engine::SceneObject::Destroy(marker->Owner());
    }
  }
  poolObjects.clear();
}

Engine::SceneObject* ObjectPool::CreatePoolContainer(Engine::SceneObject* containerParent,
                                                     const std::string& name) {
  Engine::SceneObject* container = Engine::SceneObject::Create(name, containerParent);
  container->SetActive(false);
  return container;
}

}  // namespace Tessera
