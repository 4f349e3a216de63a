/*
 * Holds an on/off state, flips it on a click and mirrors it in the active state of the check
 * graphic. Configure writes the flag directly, without telling listeners; Awake and
 * SetCheckGraphic then bring the graphic in line.
 */
#include "engine/gui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Toggle::SetIsOn(bool on, bool notify) {
  // Also ends the recursion when a listener passes the value it received back in.
  if (m_isOn == on) return;
  m_isOn = on;
  ShowState();
  if (notify) m_onValueChanged.Invoke(on);
}

void Toggle::SetCheckGraphic(SceneObject* o) {
  m_graphic = o;
  ShowState();
}

void Toggle::ShowState() {
  if (SceneObject* g = m_graphic.Get()) g->SetActive(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& /*e*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!m_isOn);
}

void Toggle::Awake() {
  ShowState();
}

void Toggle::Configure(const nlohmann::json& fields) {
  Selectable::Configure(fields);
  Json::Read(fields, "isOn", m_isOn);
  Json::Read(fields, "graphic", m_graphicPath);
}

void Toggle::ResolveReferences(SceneObject& root) {
  Selectable::ResolveReferences(root);
  if (SceneObject* o = FindReference(root, m_graphicPath, "graphic")) SetCheckGraphic(o);
}

}  // namespace Engine
