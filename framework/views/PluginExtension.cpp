/*
 * Wraps the path lookup so that a null start object and an unknown path both log one error and
 * return null.
 */
#include "framework/views/PluginExtension.h"

#include "engine/core/Log.h"

namespace Tessera {

Engine::SceneObject* PluginExtension::Find(Engine::SceneObject* go, std::string_view url) {
  Engine::SceneObject* found = go ? go->Find(url) : nullptr;
  if (!found) Engine::Log::Error("找不到该控件!");
  return found;
}

}  // namespace Tessera
