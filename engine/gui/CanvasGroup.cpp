/*
 * Answers opacity and input questions for an object by climbing from it to the top of the tree,
 * reading the group slot that Awake fills on each rectangle. Nothing is cached, so a changed group
 * counts from the next query.
 */
#include "engine/gui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

float CanvasGroup::GroupAlpha(const SceneObject* object) {
  float a = 1.f;
  for (const SceneObject* o = object; o; o = o->Parent()) {
    CanvasGroup* g = o->Rect().GroupComponent();
    // A disabled group is skipped whole, so its ignoreParentGroups does not stop the climb either.
    if (!g || !g->Enabled()) continue;
    a *= g->m_alpha;
    // Tested after the group's own alpha is counted: a group at 0.5 that ignores a parent at 0.2
    // gives 0.5, not 0.1.
    if (g->ignoreParentGroups) break;
  }
  return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    CanvasGroup* g = o->Rect().GroupComponent();
    if (!g || !g->Enabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
  for (const SceneObject* o = object; o; o = o->Parent()) {
    CanvasGroup* g = o->Rect().GroupComponent();
    if (!g || !g->Enabled()) continue;
    if (!g->blocksRaycasts) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

void CanvasGroup::Configure(const nlohmann::json& fields) {
  float a = m_alpha;
  // Goes through SetAlpha so that template values are clamped to 0..1 too.
  if (Json::Read(fields, "alpha", a)) SetAlpha(a);
  Json::Read(fields, "interactable", interactable);
  Json::Read(fields, "blocksRaycasts", blocksRaycasts);
  Json::Read(fields, "ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::Awake() {
  Rect().SetGroupComponent(this);
}

void CanvasGroup::OnDestroy() {
  if (Rect().GroupComponent() == this) Rect().SetGroupComponent(nullptr);
}

}  // namespace Engine
