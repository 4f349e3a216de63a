// Component: behaviour attached to a SceneObject. The object owns its components;
// they live until the object is destroyed or Component::Destroy removes them at the
// end of the frame.
//
// Life cycle (driven by World):
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  when it stops being active and enabled
//   OnDestroy  once, when destroyed (only if Awake ran)
//   OnApplicationPause(bool)  when the app goes to the background and back
// Routines started here stop when the object is destroyed or deactivated.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class SceneObject;
class RectTransform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject* Owner() const { return m_owner; }
  RectTransform& Rect() const;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Removes this component at the end of the frame.
  static void Destroy(Component* component);
  bool IsDestroying() const { return m_destroying; }

  // Runs the routine at once up to its first wait; it belongs to this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Reads this component's configured fields from a scene or template node.
  // Unknown fields are ignored; malformed ones are logged and keep their defaults.
  virtual void Configure(const nlohmann::json& fields);
  // Called once the whole template (or scene object) this component came from is
  // built, before anything wakes: fields that name other nodes of the same template
  // by slash path ("Viewport/Content", relative to the template's root) look them up
  // here. Runs again for every copy, with the copy's root.
  virtual void ResolveReferences(SceneObject& templateRoot);

  // Short type name as registered ("Image", "GameManager"); empty if unregistered.
  const std::string& TypeName() const { return m_typeName; }

  template <class T>
  T* GetComponent() const;

 protected:
  // For ResolveReferences: the node at path below root; an empty path is "not set"
  // (null, silently); a path that names no node logs an error naming the field.
  SceneObject* FindReference(SceneObject& root, const std::string& path, const char* field) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Components that never need per-frame calls opt out (from their constructor).
  void SetReceivesUpdates(bool on) { m_receivesUpdates = on; }

 private:
  friend class SceneObject;
  friend class World;
  friend class ComponentRegistry;

  SceneObject* m_owner = nullptr;
  std::string m_typeName;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_enabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool m_destroying = false;
  bool m_receivesUpdates = true;
  bool m_startQueued = false;
  int m_updateIndex = -1;  // slot in World's update list, -1 when not in it
};

}  // namespace Engine

// SceneObject needs Component complete; Component::GetComponent is defined there.
#include "engine/scene/SceneObject.h"
