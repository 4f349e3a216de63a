// GameLab: the test bench of the game screen (content/Scenes/GameLab.json). It plays
// the furthest level on the real game screen through level play, with the view
// manager, the level manager and the host (the desktop stand-in on the desktop; the
// clock is the device's). Cash mode follows the host's switch. A finished level counts
// as the furthest one and the next number starts a moment later, so the bench can be
// played through. One per scene.
#pragma once
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Tessera {

class GameLab : public Engine::Component {
 public:
  // Seconds between a finished level and the next one.
  static constexpr float NEXT_LEVEL_DELAY = 1.f;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine PlayNext();

  Engine::RoutineHandle m_next;
};

}  // namespace Tessera
