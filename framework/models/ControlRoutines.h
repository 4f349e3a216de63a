// ControlRoutines: controllers are plain objects, so their timed routines run on a
// scene object lent to them: the view manager's, which lives for the whole game and
// sets itself as host when it wakes. Without a host nothing is scheduled (logged).
#pragma once
#include "engine/core/Routine.h"

namespace Engine {
class Component;
}

namespace Tessera {

class ControlRoutines {
 public:
  static void SetHost(Engine::Component* host);
  static Engine::Component* Host();

  static Engine::RoutineHandle Start(Engine::Routine routine);
  static void Stop(Engine::RoutineHandle& handle);
};

}  // namespace Tessera
