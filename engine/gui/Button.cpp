/*
 * Sends pointer clicks and calls from code through one check before listeners run.
 */
#include "engine/gui/Button.h"

namespace Engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  m_onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*e*/) {
  Press();
}

}  // namespace Engine
