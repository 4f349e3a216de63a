#include "framework/models/ControlRoutines.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Tessera {
namespace {
Engine::Ref<Engine::Component> g_host;
}

void ControlRoutines::SetHost(Engine::Component* host) {
  g_host = host;
}
Engine::Component* ControlRoutines::Host() {
  return g_host.Get();
}

Engine::RoutineHandle ControlRoutines::Start(Engine::Routine routine) {
  Engine::Component* host = g_host.Get();
  if (!host) {
    Engine::Log::Error("[BaseControl] No view manager to run the routine on; it is dropped");
    return {};
  }
  return host->StartRoutine(std::move(routine));
}

void ControlRoutines::Stop(Engine::RoutineHandle& handle) {
  Engine::RoutineScheduler::Stop(handle);
  handle = {};
}

}  // namespace Tessera
