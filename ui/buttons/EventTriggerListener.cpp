/*
 * Passes pointer events on to optional callbacks, skipping those not set. A press looks for a
 * scroll view from the object upwards and stores it in one reference shared by all listeners. The
 * drag handlers read that reference, so a press has to come before a drag for the list to follow.
 * In a drag the scroll view is served first, then the object's own callbacks.
 */
#include "ui/buttons/EventTriggerListener.h"

#include "engine/gui/Screen.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"

namespace Tessera {

// Created on first use and shared by every listener, so the latest press on any object replaces
// it.
Engine::Ref<Engine::ScrollRect>& EventTriggerListener::Remembered() {
  static Engine::Ref<Engine::ScrollRect> ref;
  return ref;
}

Engine::ScrollRect* EventTriggerListener::scrollRect() {
  return Remembered().Get();
}

EventTriggerListener* EventTriggerListener::Get(Engine::SceneObject* object) {
  if (!object) return nullptr;
  if (auto* listener = object->GetComponent<EventTriggerListener>()) return listener;
  return object->AddComponent<EventTriggerListener>();
}

// A non-zero match scales by height, otherwise by width, also when there is no manager. With a
// match of 1 and a screen 2560 high the scale is 0.5, so (10, 4) becomes (5, 2).
Engine::Vector2 EventTriggerListener::ScaledDelta(Engine::Vector2 delta) {
  const UIMgr* mgr = UIMgr::Instance();
  const float match = mgr ? mgr->CanvasScalerMatch : 0.f;
  const float scale = match != 0.f ? 1280.f / static_cast<float>(Engine::Screen::Height())
                                   : 720.f / static_cast<float>(Engine::Screen::Width());
  return Engine::Vector2(delta.x * scale, delta.y * scale);
}

void EventTriggerListener::OnPointerDown(Engine::PointerEventData&) {
  // The nearest scroll view at or above the object; a stale one must not scroll.
  Engine::ScrollRect* found = nullptr;
  for (Engine::SceneObject* o = Owner(); o && !found; o = o->Parent())
    found = o->GetComponent<Engine::ScrollRect>();
  // Stored even when null, so a press outside any scroll view forgets the previous one.
  Remembered() = found;
  if (onDown) onDown(Owner());
}

void EventTriggerListener::OnInitializePotentialDrag(Engine::PointerEventData& e) {
  if (Engine::ScrollRect* s = scrollRect()) s->OnInitializePotentialDrag(e);
}

void EventTriggerListener::OnBeginDrag(Engine::PointerEventData& e) {
  if (Engine::ScrollRect* s = scrollRect()) s->OnBeginDrag(e);
  if (onBeginDrag) onBeginDrag(Owner());
}

void EventTriggerListener::OnDrag(Engine::PointerEventData& e) {
  if (Engine::ScrollRect* s = scrollRect()) s->OnDrag(e);
  // onDrag gets the scaled delta, while onDragObj gets position and delta as the event carries
  // them.
  if (onDrag) onDrag(Owner(), ScaledDelta(e.delta));
  if (onDragObj) onDragObj(Owner(), e.position, e.delta);
}

void EventTriggerListener::OnEndDrag(Engine::PointerEventData& e) {
  if (Engine::ScrollRect* s = scrollRect()) s->OnEndDrag(e);
  if (onDragOut) onDragOut(Owner());
}

void EventTriggerListener::OnPointerClick(Engine::PointerEventData&) {
  if (onClick) onClick(Owner());
}
void EventTriggerListener::OnPointerUp(Engine::PointerEventData&) {
  if (onUp) onUp(Owner());
}
void EventTriggerListener::OnPointerEnter(Engine::PointerEventData&) {
  if (onEnter) onEnter(Owner());
}
void EventTriggerListener::OnPointerExit(Engine::PointerEventData&) {
  if (onExit) onExit(Owner());
}
void EventTriggerListener::OnSelect() {
  if (onSelect) onSelect(Owner());
}
void EventTriggerListener::OnUpdateSelected() {
  if (onUpdateSelect) onUpdateSelect(Owner());
}

}  // namespace Tessera
