// Spinner: turns its object at a steady speed in real time, so a waiting indicator
// keeps moving while the game is paused. "degreesPerSecond" (negative: clockwise).
#pragma once
#include "engine/scene/Component.h"

namespace Tessera {

class Spinner : public Engine::Component {
 public:
  float degreesPerSecond = -360.f;
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Update() override;
};

}  // namespace Tessera
