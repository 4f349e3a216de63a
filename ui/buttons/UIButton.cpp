/*
 * Turns a click into the button's action or, while it is disabled or not interactable, into a
 * toast with msg_key. SetDisabled can start a routine that waits CDTime seconds and calls
 * SetEnabled. Hiding the button during that wait stops the routine and enables it at once.
 */
#include "ui/buttons/UIButton.h"

#include <vector>

#include "engine/gui/Graphic.h"
#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

Engine::Routine EnableAfter(float seconds, UIButton* button) {
  co_await Engine::Seconds(seconds);
  button->SetEnabled();
}

}  // namespace

void UIButton::OnPointerClick(Engine::PointerEventData& e) {
  if (!m_disabled && IsInteractable()) {
    // The cooldown starts before the callback, so a SetEnabled or SetDisabled made inside onClick
    // has the last word.
    if (CDTime > 0.f) SetDisabled(msg_key, true, true);
    if (onClick) onClick(*this);
  } else if (!msg_key.empty()) {
    if (Toast* toast = UIMgr::GetView<Toast>()) toast->Open(msg_key);
  }
  Engine::Button::OnPointerClick(e);
}

void UIButton::SetDisabled(const std::string& key, bool autoEnable, bool grey) {
  msg_key = key;
  m_disabled = true;
  if (grey) ToGrey();
  // An older timer would otherwise end the new wait early: with CDTime 3, disabling at 0 and again
  // at 2 enables at 5, not 3.
  StopRoutine(m_enableRoutine);
  // The routine lives on this object, so a destroyed button is never re-enabled.
  m_coolingDown = autoEnable && CDTime > 0.f;
  if (m_coolingDown) m_enableRoutine = StartRoutine(EnableAfter(CDTime, this));
}

void UIButton::SetEnabled() {
  m_disabled = false;
  m_coolingDown = false;
  ToColor();
}

void UIButton::OnDisable() {
  Engine::Button::OnDisable();
  // A button disabled without a cooldown stays disabled when hidden.
  if (!m_coolingDown) return;
  StopRoutine(m_enableRoutine);
  SetEnabled();
}

void UIButton::ToGrey() {
  Grey(true);
}
void UIButton::ToColor() {
  Grey(false);
}

void UIButton::Grey(bool on) {
  Engine::SceneObject* owner = Owner();
  if (!owner) return;
  std::vector<Engine::Graphic*> graphics;
  owner->GetComponentsInChildren<Engine::Graphic>(graphics, true);
  UIMgr* mgr = UIMgr::Instance();
  for (Engine::Graphic* g : graphics) {
    // Colour is restored on the graphic directly; only greying goes through the manager.
    if (!on)
      g->SetGrey(false);
    else if (mgr)
      mgr->SetToGrey(g);
    else
      g->SetGrey(true);  // no view manager (tools, tests): the engine's grey
  }
}

void UIButton::Configure(const nlohmann::json& fields) {
  Engine::Button::Configure(fields);
  Engine::Json::Read(fields, "CDTime", CDTime);
  Engine::Json::Read(fields, "msg_key", msg_key);
  Engine::Json::Read(fields, "Key", Key);
}

}  // namespace Tessera
