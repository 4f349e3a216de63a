// RewardChainLab: the test bench of the treasure screen and the limited-time dialogs
// (content/Scenes/RewardChainLab.json). It runs the steps of game entry those screens
// need against the host (the desktop stand-in on the desktop; the clock is the
// device's): the prize rows, cash mode as the host's switch says and the credits. Its
// bar opens each screen the way the level-completion chain does and shows what the
// chain would see: "Bar/Status" counts the screens left ("treasure 1", "prize 1").
// Bar parts (paths below the component's object): "Bar/Treasure" (the chest screen
// after level 6), "Bar/Challenge" (starts the challenge, or shows it again),
// "Bar/Prize" (wins the challenge and offers its prize), "Bar/Status" (a Text).
#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tessera {

class RewardChainLab : public Engine::Component {
 public:
  static constexpr int LEVEL = 6;

 protected:
  void Start() override;

 private:
  void ShowStatus();

  Engine::Ref<Engine::Text> m_status;
  int m_treasureDone = 0;
  int m_prizeDone = 0;
};

}  // namespace Tessera
