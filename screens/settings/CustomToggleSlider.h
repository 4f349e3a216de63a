// CustomToggleSlider: the on/off slider of the settings (music, sound effects). A tap
// anywhere on it flips it; SetToggle moves the knob to the matching end of its track,
// swaps the sprites of background and knob, shows the "on" or the "off" label and tells
// every OnValueChanged listener, even when the value did not change (the settings set
// the start value before they listen, so nothing is reported for it).
//
// Template fields (node paths are below the slider's own object, so one template can
// hold several sliders): "bgImage", "handImage" (Image nodes), "handle" (the knob),
// "handleSlideArea" (the track), "onText", "offText" (label nodes), "onSprite",
// "offSprite", "onHandSprite", "offHandSprite" (sprite references "Atlas/name"),
// "isOn" (the start value, shown without telling anyone).
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/gui/Listeners.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class SceneObject;
}  // namespace Engine

namespace Tessera {

class CustomToggleSlider : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  CustomToggleSlider() { SetReceivesUpdates(false); }

  bool IsOn = false;
  Engine::Listeners<bool> OnValueChanged;

  void SetToggle(bool on);

  void OnPointerClick(Engine::PointerEventData& e) override;
  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(Engine::SceneObject& templateRoot) override;

 protected:
  void Awake() override { Show(); }

 private:
  // Knob position, sprites and labels for IsOn.
  void Show();

  Engine::Ref<Engine::Image> bgImage;
  Engine::Ref<Engine::Image> handImage;
  Engine::Ref<Engine::SceneObject> onText;
  Engine::Ref<Engine::SceneObject> offText;
  Engine::Ref<Engine::SceneObject> handle;
  Engine::Ref<Engine::SceneObject> handleSlideArea;
  std::string onSprite, offSprite, onHandSprite, offHandSprite;
  std::string m_bgPath, m_handPath, m_onTextPath, m_offTextPath, m_handlePath, m_slideAreaPath;
};

}  // namespace Tessera
