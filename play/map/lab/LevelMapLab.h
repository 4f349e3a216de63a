// LevelMapLab: the test bench of the level map (content/Scenes/LevelMapLab.json). It
// does the map's share of game entry against the host (the desktop stand-in on the
// desktop): cash mode as the host's switch says, the local prize rows, the clock from
// the device, then opens the map. The game screen is not part of the bench: a label
// "Bar/Started" tells which level the map started last ("Started level 7"), so scripts
// can check it. One per scene.
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tessera {

class LevelMapLab : public Engine::Component {
 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Text> m_started;
  const void* m_shownLevel = nullptr;
  std::int32_t m_shownNumber = 0;
};

}  // namespace Tessera
