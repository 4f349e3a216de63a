/*
 * Answers size queries for an object and registers layout controllers with UiSystem while they are
 * enabled. Every query goes through ElementOf, so one component per object decides its sizes.
 */
#include "engine/gui/Layout.h"

#include "engine/gui/UiSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

ILayoutElement* LayoutUtility::ElementOf(SceneObject* object) {
  if (!object) return nullptr;
  ILayoutElement* best = nullptr;
  int bestPriority = 0;
  for (const auto& c : object->Components()) {
    if (!c->Enabled() || c->IsDestroying()) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    // The comparison is strict, so the first component wins a tie: priorities 0, 0, 1 pick the
    // third, while 0, 0 pick the first. Testing best first lets a negative priority win when it
    // stands alone.
    if (e && (!best || e->LayoutPriority() > bestPriority)) {
      best = e;
      bestPriority = e->LayoutPriority();
    }
  }
  return best;
}

float LayoutUtility::PreferredWidth(SceneObject* object) {
  if (ILayoutElement* e = ElementOf(object)) return e->PreferredWidth();
  return object ? object->Rect().GetRect().width : 0.f;
}

float LayoutUtility::PreferredHeight(SceneObject* object) {
  if (ILayoutElement* e = ElementOf(object)) return e->PreferredHeight();
  return object ? object->Rect().GetRect().height : 0.f;
}

float LayoutUtility::MinWidth(SceneObject* object) {
  ILayoutElement* e = ElementOf(object);
  return e ? e->MinWidth() : 0.f;
}

float LayoutUtility::MinHeight(SceneObject* object) {
  ILayoutElement* e = ElementOf(object);
  return e ? e->MinHeight() : 0.f;
}

// -1 is also ILayoutElement's default, so an object without elements looks like one whose element
// sets no flexible size.
float LayoutUtility::FlexibleWidth(SceneObject* object) {
  ILayoutElement* e = ElementOf(object);
  return e ? e->FlexibleWidth() : -1.f;
}

float LayoutUtility::FlexibleHeight(SceneObject* object) {
  ILayoutElement* e = ElementOf(object);
  return e ? e->FlexibleHeight() : -1.f;
}

void LayoutController::OnEnable() {
  UiSystem::RegisterLayoutController(this);
}
void LayoutController::OnDisable() {
  UiSystem::UnregisterLayoutController(this);
}
// Unregisters here as well, so UiSystem is not left holding a pointer to a destroyed controller.
void LayoutController::OnDestroy() {
  UiSystem::UnregisterLayoutController(this);
}

}  // namespace Engine
