// ScrollRect: drags a content rectangle inside a viewport, with inertia after the
// finger lifts and elastic (or clamped) ends. Positions are the content's anchored
// position; the normalised position is 0 at the bottom (left) end and 1 at the top
// (right) end. It moves in LateUpdate with the real (unscaled) frame time:
//  - while dragging, content = start + pointer movement in viewport space, with a
//    rubber-band resistance past the ends (Elastic);
//  - after release, velocity decays by decelerationRate per second (inertia) and an
//    overshoot springs back within about `elasticity` seconds.
// Value listeners get the normalised position whenever the content moved.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gui/Listeners.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40.f;

  SceneObject* Content() const { return m_content.Get(); }
  void SetContent(SceneObject* content) { m_content = content; }
  // The viewport: the named node, else this object.
  SceneObject* Viewport() const;
  void SetViewport(SceneObject* viewport) { m_viewport = viewport; }

  Vector2 Velocity() const { return m_velocity; }
  void SetVelocity(Vector2 v) { m_velocity = v; }
  void StopMovement() { m_velocity = Vector2(); }
  bool IsDragging() const { return m_dragging; }

  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 p);
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v);

  // The content's bounds and the view's, both in the viewport's local space.
  RectF ContentBounds();
  RectF ViewBounds();

  Listeners<Vector2>& OnValueChanged() { return m_onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  // "content", "viewport": paths; "horizontal", "vertical", "movementType":
  // "Unrestricted"|"Elastic"|"Clamped", "elasticity", "inertia", "decelerationRate",
  // "scrollSensitivity"
  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(SceneObject& root) override;

  // Damped spring towards a target (critically damped, reaches it in ~smoothTime).
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
  static float RubberDelta(float overStretching, float viewSize);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // How far the content (moved by delta) is outside the view's ends.
  Vector2 CalculateOffset(Vector2 delta);
  void SetContentPosition(Vector2 position);
  // The normalised position along one axis (0 horizontal, 1 vertical) and its setter.
  float NormalizedPositionOn(int axis);
  void SetNormalizedPositionOn(int axis, float value);
  bool ScreenToViewport(const PointerEventData& e, Vector2& local);

  std::string m_contentPath, m_viewportPath;
  Ref<SceneObject> m_content, m_viewport;
  Vector2 m_velocity;
  bool m_dragging = false;
  Vector2 m_pointerStart, m_contentStart, m_prevPosition;
  bool m_havePrev = false;
  Listeners<Vector2> m_onValueChanged;
};

}  // namespace Engine
