/*
 * Holds an on/off state and draws it through knob position, labels and sprites. Configure stores
 * the settings and node paths, ResolveReferences turns the paths into references, and after that
 * SetToggle or a click changes the state.
 */
#include "screens/settings/CustomToggleSlider.h"

#include "engine/gui/Image.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Tessera {

// Listeners run before the redraw and are called even when the value is unchanged. As Show reads
// IsOn afterwards, a listener that changes it decides what is drawn.
void CustomToggleSlider::SetToggle(bool on) {
  IsOn = on;
  OnValueChanged.Invoke(on);
  Show();
}

void CustomToggleSlider::Show() {
  if (Engine::SceneObject* knob = handle.Get()) {
    const Engine::SceneObject* track = handleSlideArea.Get();
    const float width = track ? track->Rect().GetRect().width : 0.f;
    Engine::RectTransform& rect = knob->Rect();
    // The knob moves half the track width to either side: a width of 80 gives x = 40 for on and
    // -40 for off. Without a track it sits at 0, and its height is kept.
    rect.SetAnchoredPosition({width * (IsOn ? 0.5f : -0.5f), rect.AnchoredPosition().y});
  }
  if (Engine::SceneObject* label = onText.Get()) label->SetActive(IsOn);
  if (Engine::SceneObject* label = offText.Get()) label->SetActive(!IsOn);
  if (Engine::Image* bg = bgImage.Get()) bg->SetSprite(IsOn ? onSprite : offSprite);
  if (Engine::Image* knob = handImage.Get()) knob->SetSprite(IsOn ? onHandSprite : offHandSprite);
}

void CustomToggleSlider::OnPointerClick(Engine::PointerEventData& /*e*/) {
  if (!IsActiveAndEnabled()) return;
  SetToggle(!IsOn);
}

void CustomToggleSlider::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "isOn", IsOn);
  Engine::Json::Read(fields, "bgImage", m_bgPath);
  Engine::Json::Read(fields, "handImage", m_handPath);
  Engine::Json::Read(fields, "onText", m_onTextPath);
  Engine::Json::Read(fields, "offText", m_offTextPath);
  Engine::Json::Read(fields, "handle", m_handlePath);
  Engine::Json::Read(fields, "handleSlideArea", m_slideAreaPath);
  Engine::Json::Read(fields, "onSprite", onSprite);
  Engine::Json::Read(fields, "offSprite", offSprite);
  Engine::Json::Read(fields, "onHandSprite", onHandSprite);
  Engine::Json::Read(fields, "offHandSprite", offHandSprite);
}

// Paths are looked up from the slider's own object, not from the template root, so they must be
// written relative to the slider.
void CustomToggleSlider::ResolveReferences(Engine::SceneObject& /*templateRoot*/) {
  Engine::SceneObject& self = *Owner();
  auto image = [&](const std::string& path, const char* field) -> Engine::Image* {
    Engine::SceneObject* node = FindReference(self, path, field);
    return node ? node->GetComponent<Engine::Image>() : nullptr;
  };
  bgImage = image(m_bgPath, "bgImage");
  handImage = image(m_handPath, "handImage");
  onText = FindReference(self, m_onTextPath, "onText");
  offText = FindReference(self, m_offTextPath, "offText");
  handle = FindReference(self, m_handlePath, "handle");
  handleSlideArea = FindReference(self, m_slideAreaPath, "handleSlideArea");
}

}  // namespace Tessera
