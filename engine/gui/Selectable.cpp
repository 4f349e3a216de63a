/*
 * Records pointer state in two flags and turns it into a tint on the target graphic at each
 * Update. The pointer handlers only set flags; Update picks the colour and asks IsInteractable
 * afresh, so a change in a CanvasGroup above shows without any notification. Disabling the
 * component drops the press and restores the normal colour.
 */
#include "engine/gui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool Selectable::IsInteractable() const {
  return m_interactable && Owner() && CanvasGroup::AllowsInteraction(Owner());
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = m_target.Get()) return g;
  return Owner() ? Owner()->GetComponent<Graphic>() : nullptr;
}

void Selectable::OnPointerDown(PointerEventData& /*e*/) {
  m_pressed = true;
  // Set here too, so a press tints even if no enter event came first.
  m_inside = true;
}

void Selectable::OnPointerUp(PointerEventData& /*e*/) {
  m_pressed = false;
}
void Selectable::OnPointerEnter(PointerEventData& /*e*/) {
  m_inside = true;
}
void Selectable::OnPointerExit(PointerEventData& /*e*/) {
  m_inside = false;
}

void Selectable::Update() {
  if (!tint) return;
  Graphic* g = TargetGraphic();
  if (!g) return;
  // Disabled wins over pressed. Leaving the control while pressed shows normalColor, and
  // re-entering shows pressedColor again, because an exit leaves m_pressed set.
  Color c = !IsInteractable() ? disabledColor : (m_pressed && m_inside) ? pressedColor : normalColor;
  g->SetTint(c);
}

void Selectable::OnDisable() {
  m_pressed = false;
  if (tint) {
    if (Graphic* g = TargetGraphic()) g->SetTint(normalColor);
  }
}

void Selectable::Configure(const nlohmann::json& fields) {
  Json::Read(fields, "interactable", m_interactable);
  Json::Read(fields, "targetGraphic", m_targetPath);
  int transition = tint ? 1 : 0;
  if (Json::ReadEnum(fields, "transition", transition, {{"None", 0}, {"ColorTint", 1}}))
    tint = transition == 1;
  Json::Read(fields, "normalColor", normalColor);
  Json::Read(fields, "pressedColor", pressedColor);
  Json::Read(fields, "disabledColor", disabledColor);
}

void Selectable::ResolveReferences(SceneObject& root) {
  if (SceneObject* o = FindReference(root, m_targetPath, "targetGraphic"))
    m_target = o->GetComponent<Graphic>();
}

}  // namespace Engine
