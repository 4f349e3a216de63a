// CanvasGroup: opacity and input switches for a whole subtree. Alphas multiply down
// the tree (a group inside a group at 0.5 and 0.5 draws at 0.25); interactable false
// makes every selectable below non-interactive; blocksRaycasts false lets the
// pointer pass through everything below. ignoreParentGroups starts afresh here.
#pragma once
#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup : public Component {
 public:
  CanvasGroup() { SetReceivesUpdates(false); }

  float Alpha() const { return m_alpha; }
  void SetAlpha(float a) { m_alpha = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Product of the alphas of the enabled groups on the object and above it.
  static float GroupAlpha(const SceneObject* object);
  // False when an enabled group on the object or above it is not interactable.
  static bool AllowsInteraction(const SceneObject* object);
  // False when an enabled group on the object or above it does not block raycasts.
  static bool AllowsRaycasts(const SceneObject* object);

  // "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float m_alpha = 1.f;
};

}  // namespace Engine
