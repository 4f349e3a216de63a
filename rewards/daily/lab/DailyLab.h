// DailyLab: the test bench of the daily tasks (content/Scenes/DailyLab.json). It runs
// the daily tasks' steps of game entry against the host (the desktop stand-in on the
// desktop; the clock is the device's): the game's option and plans, the task states, the prize rows, cash
// mode as the host's switch says, the day's first sign-in and the launch check. A bar shows the coins and
// opens the daily tasks screen. The "GO" buttons stand in for the screens they lead to: a level task counts
// one finished level, a video task one coin video. Bar parts (paths below the component's object):
// "Bar/Coins" (a Text) and "Bar/Daily" (a button). One per scene.
#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tessera {

class DailyLab : public Engine::Component {
 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Text> m_coins;
  int m_shownCoins = -1;
};

}  // namespace Tessera
