// ComponentRegistry: component types by short name, so scenes and templates (JSON)
// can name them. Types are registered once at start-up (engine types by
// RegisterEngineComponents, game types by the game's registration function).
#pragma once
#include <string>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace Engine {

class ComponentRegistry {
 public:
  using Factory = Component* (*)(SceneObject*);

  template <class T>
  static void Register(const std::string& name) {
    Table()[name] = [](SceneObject* o) -> Component* { return o->AddComponent<T>(); };
  }
  static bool IsRegistered(const std::string& name);
  // Adds the named type to the object; logs and returns null when it is unknown.
  static Component* Add(SceneObject* object, const std::string& name);

 private:
  static std::unordered_map<std::string, Factory>& Table();
};

}  // namespace Engine
