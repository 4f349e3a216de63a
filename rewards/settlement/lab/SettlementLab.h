// SettlementLab: the test bench of the screens after a level
// (content/Scenes/SettlementLab.json), over the host (the desktop stand-in on the
// desktop). Its level manager holds the lab's small bundles, so the settlement screen
// names a real category. A bar shows the coins and opens each screen on its own:
// "Bar/Settlement" the settlement screen of level `levelNumber`, "Bar/Bonus" the level
// bonus for the first cash row of the level list (or a 0.80 row when the tables have
// none), "Bar/CoinOffer" the coin offer as the coin buttons open it. The next button of
// the settlement screen is logged instead of playing on. One per scene.
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tessera {

class SettlementLab : public Engine::Component {
 public:
  std::int32_t levelNumber = 5;

  void Configure(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Text> m_coins;
  int m_shownCoins = -1;
};

}  // namespace Tessera
