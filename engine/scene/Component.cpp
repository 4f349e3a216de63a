#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

RectTransform& Component::Rect() const { return m_owner->Rect(); }

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (!m_owner || !m_owner->ActiveInHierarchy() || m_destroying || !m_awoken) return;
  if (enabled) {
    World::ComponentBecameActive(this);
  } else {
    World::ComponentBecameInactive(this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return m_enabled && !m_destroying && m_owner && m_owner->ActiveInHierarchy();
}

void Component::Destroy(Component* component) {
  if (!component || component->m_destroying) return;
  World::QueueDestroy(component);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // As on the phone: a disabled component may start routines, an inactive object may not.
  if (!m_owner || !m_owner->ActiveInHierarchy() || m_destroying) {
    Log::Warning("Coroutine couldn't be started because the game object '" + (m_owner ? m_owner->Name() : std::string("?")) +
                 "' is inactive!");
    return {};
  }
  return RoutineScheduler::Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  RoutineScheduler::Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(Id()); }

void Component::Configure(const nlohmann::json& /*fields*/) {}

void Component::ResolveReferences(SceneObject& /*templateRoot*/) {}

SceneObject* Component::FindReference(SceneObject& root, const std::string& path, const char* field) const {
  if (path.empty()) return nullptr;
  SceneObject* found = root.Find(path);
  if (!found) {
    Log::Error("reference \"" + path + "\" (" + field + " of " + (m_typeName.empty() ? "a component" : m_typeName) +
               " on '" + (m_owner ? m_owner->Path() : std::string("?")) + "') names no node below '" + root.Name() + "'");
  }
  return found;
}

}  // namespace Engine
