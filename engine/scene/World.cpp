/*
 * Keeps one process-wide list of roots, a list of components to update and queues of object ids,
 * and runs component callbacks over them. ComponentBecameActive calls OnEnable, hands out an
 * update slot and queues Start; ComponentBecameInactive empties the slot again. The update passes
 * skip components whose Start has not run, so RunStarts comes first in a frame. Destruction
 * requests wait in two queues until FlushDestroyed drains them.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct WorldState {
  std::vector<SceneObject*> roots;
  std::vector<Component*> updates;  // null entries are removed after each pass
  bool updatesHaveHoles = false;
  std::vector<ObjectId> startQueue;
  std::vector<ObjectId> startScratch;
  std::vector<ObjectId> destroyObjects;
  std::vector<ObjectId> destroyComponents;
  std::vector<ObjectId> destroyScratch;
};

WorldState& SceneGraph() {
  static WorldState w;
  return w;
}

// A std::exception from the callback is logged and swallowed, so one failing component does not
// stop the pass for the others.
void Guarded(const char* what, Component* c, void (*call)(Component*)) {
  try {
    call(c);
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " of " + c->TypeName() + " on '" + (c->Owner() ? c->Owner()->Path() : "?") +
               "' threw: " + e.what());
  }
}

// Packs live entries to the front in their old order; out never passes the read position, so this
// works in place. Stored indices are stale afterwards and ReindexUpdates must follow: [A, null, C]
// becomes [A, C], and C's index goes from 2 to 1.
void CompactUpdates() {
  WorldState& w = SceneGraph();
  if (!w.updatesHaveHoles) return;
  std::size_t out = 0;
  for (Component* c : w.updates) {
    if (!c) continue;
    // Index bookkeeping goes through World's friendship; see below.
    w.updates[out++] = c;
  }
  w.updates.resize(out);
  w.updatesHaveHoles = false;
}

// The size is read again at each step, so children appended by visit are reached too. One false
// ends the whole walk.
bool VisitTree(SceneObject* o, const std::function<bool(SceneObject*)>& visit) {
  if (!visit(o)) return false;
  const auto& children = o->Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (!VisitTree(children[i], visit)) return false;
  }
  return true;
}

}  // namespace

void World::ReindexUpdates() {
  WorldState& w = SceneGraph();
  for (std::size_t i = 0; i < w.updates.size(); ++i) w.updates[i]->m_updateIndex = static_cast<int>(i);
}

const std::vector<SceneObject*>& World::Roots() { return SceneGraph().roots; }
std::vector<SceneObject*>& World::MutableRoots() { return SceneGraph().roots; }

void World::AddRoot(SceneObject* o, int index) {
  auto& roots = SceneGraph().roots;
  if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
  roots.insert(roots.begin() + index, o);
}

void World::RemoveRoot(SceneObject* o) {
  auto& roots = SceneGraph().roots;
  roots.erase(std::remove(roots.begin(), roots.end(), o), roots.end());
}

void World::ComponentBecameActive(Component* c) {
  if (c->m_enabledCalled || c->m_destroying) return;
  c->m_enabledCalled = true;
  Guarded("OnEnable", c, [](Component* x) { x->OnEnable(); });
  if (!c->m_enabledCalled) return;  // disabled again from inside OnEnable
  WorldState& w = SceneGraph();
  // If OnEnable switched the component off and on again, the nested call has already taken a slot;
  // the index check prevents a second one.
  if (c->m_receivesUpdates && c->m_updateIndex < 0) {
    c->m_updateIndex = static_cast<int>(w.updates.size());
    w.updates.push_back(c);
  }
  if (!c->m_started) QueueStart(c);
}

void World::ComponentBecameInactive(Component* c) {
  if (!c->m_enabledCalled) return;
  c->m_enabledCalled = false;
  WorldState& w = SceneGraph();
  // The slot is emptied, not erased, because a pass may be walking the list by index and the other
  // stored indices must stay valid. This comes before OnDisable, so re-enabling from there takes a
  // new slot at the end.
  if (c->m_updateIndex >= 0) {
    w.updates[static_cast<std::size_t>(c->m_updateIndex)] = nullptr;
    c->m_updateIndex = -1;
    w.updatesHaveHoles = true;
  }
  Guarded("OnDisable", c, [](Component* x) { x->OnDisable(); });
}

void World::QueueStart(Component* c) {
  if (c->m_startQueued) return;
  c->m_startQueued = true;
  SceneGraph().startQueue.push_back(c->Id());
}

void World::RunStarts() {
  WorldState& w = SceneGraph();
  // Start may create objects whose Start should still run this frame; a few rounds suffice.
  for (int round = 0; round < 8 && !w.startQueue.empty(); ++round) {
    w.startScratch.clear();
    // Swapping lets Start add to the queue while this batch is walked. Whatever is left after
    // eight rounds waits for the next call.
    std::swap(w.startScratch, w.startQueue);
    for (ObjectId id : w.startScratch) {
      auto* c = static_cast<Component*>(Object::Resolve(id));
      if (!c) continue;
      // Cleared before the checks, so a component that is inactive now can be queued again when it
      // next becomes active.
      c->m_startQueued = false;
      if (c->m_started || !c->IsActiveAndEnabled()) continue;
      c->m_started = true;
      Guarded("Start", c, [](Component* x) { x->Start(); });
    }
  }
}

void World::RunUpdates() {
  WorldState& w = SceneGraph();
  // The count is fixed up front, so components added during the pass wait for the next one.
  // Indexing stays valid even if push_back moves the storage.
  const std::size_t n = w.updates.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = w.updates[i];
    if (!c || !c->m_started || c->m_destroying) continue;
    Guarded("Update", c, [](Component* x) { x->Update(); });
  }
  if (w.updatesHaveHoles) {
    CompactUpdates();
    ReindexUpdates();
  }
}

void World::RunLateUpdates() {
  WorldState& w = SceneGraph();
  const std::size_t n = w.updates.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = w.updates[i];
    if (!c || !c->m_started || c->m_destroying) continue;
    Guarded("LateUpdate", c, [](Component* x) { x->LateUpdate(); });
  }
  if (w.updatesHaveHoles) {
    CompactUpdates();
    ReindexUpdates();
  }
}

void World::QueueDestroy(SceneObject* o) { SceneGraph().destroyObjects.push_back(o->Id()); }

// Flagged at once, so the update passes and GetComponent skip the component before it is freed.
void World::QueueDestroy(Component* c) {
  c->m_destroying = true;
  SceneGraph().destroyComponents.push_back(c->Id());
}

void World::FlushDestroyed() {
  WorldState& w = SceneGraph();
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!w.destroyComponents.empty() || !w.destroyObjects.empty()) {
    w.destroyScratch.clear();
    std::swap(w.destroyScratch, w.destroyComponents);
    for (ObjectId id : w.destroyScratch) {
      auto* c = static_cast<Component*>(Object::Resolve(id));
      if (!c) continue;
      SceneObject* owner = c->m_owner;
      c->m_destroying = false;  // let the disable pass see it as live once more
      ComponentBecameInactive(c);
      c->StopAllRoutines();
      c->m_destroying = true;
      if (c->m_awoken) {
        c->m_awoken = false;
        Guarded("OnDestroy", c, [](Component* x) { x->OnDestroy(); });
      }
      // Looked up only now, since OnDestroy may have changed the list. Erasing frees the
      // component, so c must not be used afterwards.
      auto& list = owner->m_components;
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    w.destroyScratch.clear();
    std::swap(w.destroyScratch, w.destroyObjects);
    for (ObjectId id : w.destroyScratch) {
      if (auto* o = static_cast<SceneObject*>(Object::Resolve(id))) SceneObject::DestroyImmediate(o);
    }
  }
  if (w.updatesHaveHoles) {
    CompactUpdates();
    ReindexUpdates();
  }
}

void World::BroadcastApplicationPause(bool paused) {
  ForEachObject([paused](SceneObject* o) {
    if (!o->ActiveInHierarchy()) return true;
    const auto& list = o->Components();
    for (std::size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i].get();
      if (!c->m_awoken || c->m_destroying) continue;
      // Guarded cannot be used here: a lambda that captures paused does not convert to its plain
      // function pointer.
      try {
        c->OnApplicationPause(paused);
      } catch (const std::exception& e) {
        Log::Error(std::string("OnApplicationPause threw: ") + e.what());
      }
    }
    return true;
  });
}

void World::DestroyAll(bool includeSurvivors) {
  WorldState& w = SceneGraph();
  std::vector<SceneObject*> doomed;
  for (SceneObject* o : w.roots) {
    if (includeSurvivors || !o->SurvivesLoad()) doomed.push_back(o);
  }
  // Last root first, mirroring how children are torn down.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) SceneObject::DestroyImmediate(*it);
  FlushDestroyed();
}

void World::Reset() {
  DestroyAll(true);
  WorldState& w = SceneGraph();
  w.updates.clear();
  w.updatesHaveHoles = false;
  w.startQueue.clear();
  w.destroyObjects.clear();
  w.destroyComponents.clear();
}

// A root wins over a nested object of the same name, even one under an earlier root. Inactive
// objects count; ones being destroyed do not.
SceneObject* World::FindObject(std::string_view name) {
  for (SceneObject* r : SceneGraph().roots) {
    if (r->Name() == name && !r->IsDestroying()) return r;
  }
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject* o) {
    if (o->Name() == name && !o->IsDestroying()) found = o;
    return found == nullptr;
  });
  return found;
}

void World::ForEachObject(const std::function<bool(SceneObject*)>& visit) {
  auto& roots = SceneGraph().roots;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (!VisitTree(roots[i], visit)) return;
  }
}

// Includes emptied slots until the next compaction.
std::size_t World::UpdateListSize() { return SceneGraph().updates.size(); }

}  // namespace Engine
