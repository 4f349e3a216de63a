// DontDestroyBehaviour: marks its (root) object to survive scene loads as soon as the
// object is created. No fields.
#pragma once
#include "engine/scene/Component.h"

namespace Tessera {

class DontDestroyBehaviour : public Engine::Component {
 public:
  DontDestroyBehaviour() { SetReceivesUpdates(false); }

 protected:
  void Awake() override;
};

}  // namespace Tessera
