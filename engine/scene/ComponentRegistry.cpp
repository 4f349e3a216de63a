#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

std::unordered_map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Table() {
  static std::unordered_map<std::string, Factory> table;
  return table;
}

bool ComponentRegistry::IsRegistered(const std::string& name) { return Table().count(name) != 0; }

Component* ComponentRegistry::Add(SceneObject* object, const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) {
    Log::Error("unknown component type \"" + name + "\" on '" + object->Path() + "'");
    return nullptr;
  }
  Component* c = it->second(object);
  if (c) c->m_typeName = name;
  return c;
}

}  // namespace Engine
