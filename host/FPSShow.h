// FPSShow: a frame-rate label in the top-left corner of the screen (200 x 200 pixels,
// red, size 40), measured over half a second of real time. Added to the host receiver
// when the host turns logging on; it builds its own overlay canvas as a child of its
// object, above every game layer, and never catches touches. The label text changes
// only when a new rate is measured.
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/gui/Text.h"
#include "engine/scene/Component.h"

class FPSShow : public Engine::Component {
 public:
  // Above the view manager's layers and the desktop host's panels.
  static constexpr int SORTING_ORDER = 32000;

  float f_UpdateInterval = 0.5f;
  double f_LastInterval = 0.0;
  std::int32_t i_Frames = 0;
  float f_Fps = 0.f;

  const Engine::Text* Label() const { return m_label.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowRate();

  Engine::Ref<Engine::SceneObject> m_canvas;
  Engine::Ref<Engine::Text> m_label;
};
