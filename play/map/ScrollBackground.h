// ScrollBackground: the map's scenery, a ring of tall panels that follows the list.
// The object moves with the content's bottom edge, and whenever the view's bottom
// passes the lowest or the highest panel, the panel at the other end of the ring moves
// over, so a few panels cover a map of any height.
//
// Bound to the list: it follows every move of the content (dragging, inertia, the
// locate animation), checked once a frame after the list has moved.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollRect;
}

namespace Tessera {

class ScrollBackground : public Engine::Component {
 public:
  static constexpr float TITLE_HEIGHT = 2500.f;

  std::vector<Engine::Ref<Engine::SceneObject>> backgrounds;
  float titleHeight = TITLE_HEIGHT;
  Engine::Ref<Engine::SceneObject> cameraTrans;
  std::int32_t index = 0;  // the lowest panel
  float top = 0.f, bottom = 0.f;

  void Init(Engine::ScrollRect* scroll);
  // Follows the content: moves this object to the content's bottom edge and keeps the
  // panels around the view.
  void RunBackground();
  void Test(float bottomY);
  void UpdateTopBottom();

  // "backgrounds": paths of the panels below this object, lowest first.
  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(Engine::SceneObject& root) override;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  float PanelY(std::int32_t i) const;
  void SetPanelY(std::int32_t i, float y);

  std::vector<std::string> m_paths;
  float m_lastY = 0.f;
  bool m_haveLast = false;
  int m_listener = -1;
  Engine::Ref<Engine::ScrollRect> m_scroll;
};

}  // namespace Tessera
