// MenuLab: the test bench of the menus (content/Scenes/MenuLab.json): a bar of buttons
// that open the settings as the level map does ("Bar/Home"), as a level's pause button
// does ("Bar/Pause"), and the help screen as the map's help button does ("Bar/Help").
// The host's switches (cash mode, invite codes) are read again at each press of a
// settings button, so the invite button follows what the host says at that moment.
// One per scene.
#pragma once
#include "engine/scene/Component.h"

namespace Tessera {

class MenuLab : public Engine::Component {
 public:
  MenuLab() { SetReceivesUpdates(false); }

 protected:
  void Start() override;
};

}  // namespace Tessera
