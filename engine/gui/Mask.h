// Mask: clips everything below it to its own rectangle (as an axis-aligned box on
// the screen: a rotated mask clips to its rotated rectangle's bounding box). Masks
// nest by intersection. Points outside the mask do not hit anything below it.
// With showGraphic false the object's own graphic is not drawn (it still clips).
#pragma once
#include "engine/scene/Component.h"

namespace Engine {

class Mask : public Component {
 public:
  Mask() { SetReceivesUpdates(false); }
  bool showGraphic = true;

  // "showGraphic": bool
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Engine
