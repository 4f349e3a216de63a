// Button: a Selectable that calls its click listeners when clicked while
// interactable (a press and release on it without a drag in between).
#pragma once
#include "engine/gui/Listeners.h"
#include "engine/gui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Listeners<>& OnClick() { return m_onClick; }
  // Clicks it from code (as a tap would, including the interactable check).
  void Press();
  void OnPointerClick(PointerEventData& e) override;

 private:
  Listeners<> m_onClick;
};

}  // namespace Engine
