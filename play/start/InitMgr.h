// InitMgr: the start scene's only behaviour. Fixes the frame rate at 60 when its object
// is made and moves on to the loading scene before its first frame.
#pragma once
#include "engine/scene/Component.h"

namespace Tessera {

class InitMgr : public Engine::Component {
 public:
  static constexpr int FRAME_RATE = 60;

  InitMgr() { SetReceivesUpdates(false); }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Tessera
