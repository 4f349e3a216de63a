/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel, leftover speed or
 * code. Position changes go through SetContentPosition, which holds locked axes still and notifies
 * listeners. Limits come from comparing ContentBounds with ViewBounds, both in viewport space, and
 * CalculateOffset gives the correction that closes a gap. Drag handlers move the content directly,
 * while LateUpdate measures m_velocity during the drag and afterwards spends it on coasting or
 * springing back.
 */
#include "engine/gui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Critically damped spring step, with e approximating exp(-x). Going from 0 to 100 with smoothTime
// 0.1, dt 0.05 and no initial velocity, omega is 20, x is 1, e is about 0.368 and the result about
// 26.3. The velocity is updated in place and must be passed back on the next step.
float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the smoothing time is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float result = target + (change + temp) * e;
  // Never overshoot the target.
  if ((target - current > 0.f) == (result > target)) {
    result = target;
    velocity = dt > 0.f ? (result - target) / dt : 0.f;
  }
  return result;
}

// Resistance grows with the pull, and the result approaches viewSize without reaching it. With a
// view of 1000, an overshoot of 100 yields about 52 and one of 1000 about 355.
float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  float sign = over < 0.f ? -1.f : 1.f;
  return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * sign;
}

// Without a separate viewport the object itself serves as the view.
SceneObject* ScrollRect::Viewport() const {
  SceneObject* v = m_viewport.Get();
  return v ? v : Owner();
}

RectF ScrollRect::ViewBounds() {
  SceneObject* v = Viewport();
  return v ? v->Rect().GetRect() : RectF();
}

// Measures the content's axis-aligned box in viewport space. All four corners are converted, since
// rotation or scale can make any of them the extreme one.
RectF ScrollRect::ContentBounds() {
  SceneObject* c = m_content.Get();
  SceneObject* v = Viewport();
  if (!c || !v) return RectF();
  Vector2 corners[4];
  c->Rect().GetWorldCorners(corners);
  Vector2 mn(1e30f, 1e30f), mx(-1e30f, -1e30f);
  for (Vector2 w : corners) {
    Vector2 p;
    // A viewport whose transform cannot be inverted has no usable local space, so the bounds are
    // empty.
    if (!v->Rect().InverseTransformPoint(w, p)) return RectF();
    mn = Vector2(std::min(mn.x, p.x), std::min(mn.y, p.y));
    mx = Vector2(std::max(mx.x, p.x), std::max(mx.y, p.y));
  }
  RectF b = RectF::MinMax(mn, mx);
  // Content smaller than the view counts as view-sized around its pivot, so it
  // rests at its pivot's side instead of bouncing between the two ends.
  RectF view = ViewBounds();
  Vector2 pivot = c->Rect().Pivot();
  if (b.width < view.width) {
    float extra = view.width - b.width;
    b.x -= extra * pivot.x;
    b.width = view.width;
  }
  if (b.height < view.height) {
    float extra = view.height - b.height;
    // With a view 1000 high, content 400 high and pivot y 1, the box extends 600 downwards and its
    // top edge stays put.
    b.y -= extra * pivot.y;
    b.height = view.height;
  }
  return b;
}

// Returns how far the content, once moved by delta, must shift to cover the view again.
// ContentBounds is at least view-sized, so an axis can have a gap on one side only. For a view of
// 0 to 1000 and content of -500 to 1000, a delta of -30 puts the top at 970 and the offset is 30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  RectF b = ContentBounds();
  RectF v = ViewBounds();
  float minX = b.XMin() + delta.x, maxX = b.XMax() + delta.x;
  float minY = b.YMin() + delta.y, maxY = b.YMax() + delta.y;
  if (horizontal) {
    if (minX > v.XMin()) {
      offset.x = v.XMin() - minX;
    } else if (maxX < v.XMax()) {
      offset.x = v.XMax() - maxX;
    }
  }
  if (vertical) {
    if (maxY < v.YMax()) {
      offset.y = v.YMax() - maxY;
    } else if (minY > v.YMin()) {
      offset.y = v.YMin() - minY;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  SceneObject* c = m_content.Get();
  if (!c) return;
  Vector2 now = c->Rect().AnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  // Listeners are not called when locked axes or limits leave the content where it was.
  if (position == now) return;
  c->Rect().SetAnchoredPosition(position);
  m_onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::ScreenToViewport(const PointerEventData& e, Vector2& local) {
  SceneObject* v = Viewport();
  return v &&
         RectUtility::ScreenPointToLocalPointInRectangle(v->Rect(), e.position, e.pressEventCamera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*e*/) {
  // Ends any coasting, so old speed does not blend into what the next drag measures.
  m_velocity = Vector2();
}

// Stores where pointer and content started. OnDrag works from these two points rather than from
// the previous event, so limits and resistance do not build up over a drag.
void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !m_content) return;
  if (!ScreenToViewport(e, m_pointerStart)) return;
  m_contentStart = m_content->Rect().AnchoredPosition();
  m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!m_dragging || !IsActiveAndEnabled() || !m_content) return;
  Vector2 local;
  if (!ScreenToViewport(e, local)) return;
  // The pointer moved in viewport space; bring that into the content's parent space.
  Vector2 delta = local - m_pointerStart;
  SceneObject* parent = m_content->Parent();
  SceneObject* v = Viewport();
  // Anchored positions are in the parent's space, so both pointer positions are converted when the
  // parent is not the viewport; otherwise a scaled parent would make the content drift from the
  // finger.
  if (parent && parent != v) {
    Vector2 a, b;
    parent->Rect().InverseTransformPoint(v->Rect().TransformPoint(m_pointerStart), a);
    parent->Rect().InverseTransformPoint(v->Rect().TransformPoint(local), b);
    delta = b - a;
  }
  Vector2 position = m_contentStart + delta;
  Vector2 offset = CalculateOffset(position - m_content->Rect().AnchoredPosition());
  // This puts the content exactly at its limit. Elastic movement then gives part of the overshoot
  // back: 100 units past the edge of a 1000-unit view ends up as about 52.
  position += offset;
  if (movementType == MovementType::Elastic) {
    RectF view = ViewBounds();
    if (offset.x != 0.f) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0.f) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) {
  m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !m_content) return;
  Vector2 d = e.scrollDelta;
  d.y = -d.y;  // wheel up shows what is above: the content moves down
  // A list that only scrolls vertically also follows a mostly sideways wheel movement.
  if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
  Vector2 position = m_content->Rect().AnchoredPosition() + d * scrollSensitivity;
  // Only Clamped is corrected here. Elastic content may overshoot, and LateUpdate pulls it back.
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - m_content->Rect().AnchoredPosition());
  SetContentPosition(position);
  e.Use();
}

void ScrollRect::LateUpdate() {
  SceneObject* c = m_content.Get();
  if (!c) return;
  // Unscaled time keeps scrolling alive while game time is slowed or paused.
  const float dt = Time::UnscaledDeltaTime();
  // A zero delta asks how far out of bounds the content is right now.
  Vector2 offset = CalculateOffset(Vector2());
  if (!m_dragging && dt > 0.f &&
      (offset.x != 0.f || offset.y != 0.f || m_velocity.x != 0.f || m_velocity.y != 0.f)) {
    Vector2 position = c->Rect().AnchoredPosition();
    // Pointers to the components let one loop treat both axes, each of which may be springing or
    // coasting on its own.
    float* pos[2] = {&position.x, &position.y};
    float* vel[2] = {&m_velocity.x, &m_velocity.y};
    const float off[2] = {offset.x, offset.y};
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && off[axis] != 0.f) {
        float speed = *vel[axis];
        *pos[axis] = SmoothDamp(*pos[axis], *pos[axis] + off[axis], speed, elasticity, dt);
        // The spring approaches its target ever more slowly, so speeds below one unit per second
        // are dropped to let it settle.
        if (std::fabs(speed) < 1.f) speed = 0.f;
        *vel[axis] = speed;
      } else if (inertia) {
        *vel[axis] *= std::pow(decelerationRate, dt);
        // decelerationRate is the share of speed left after one second, independent of frame rate:
        // at 0.25, half a second turns 1000 into 500. The cut-off ends a decay that would
        // otherwise never reach zero.
        if (std::fabs(*vel[axis]) < 1.f) *vel[axis] = 0.f;
        *pos[axis] += *vel[axis] * dt;
      } else {
        *vel[axis] = 0.f;
      }
    }
    // Coasting may have stepped past a limit during this frame, so the new position is corrected
    // before it is applied.
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - c->Rect().AnchoredPosition());
    SetContentPosition(position);
  }
  if (m_dragging && inertia && dt > 0.f && m_havePrev) {
    Vector2 fresh = (c->Rect().AnchoredPosition() - m_prevPosition) / dt;
    // Blending evens out jumpy pointer input. A 0.02 s frame takes 20% of the fresh speed, and
    // frames of 0.1 s or longer take all of it.
    m_velocity = Vector2::Lerp(m_velocity, fresh, std::min(1.f, dt * 10.f));
  }
  if (!horizontal) m_velocity.x = 0.f;
  if (!vertical) m_velocity.y = 0.f;
  // Recorded on idle frames too, so the first measurement of a drag covers one frame's movement
  // and not everything since the last drag.
  m_prevPosition = c->Rect().AnchoredPosition();
  m_havePrev = true;
}

void ScrollRect::OnDisable() {
  // OnDrag then ignores further moves until a new OnBeginDrag, so an interrupted drag does not
  // resume after enabling.
  m_dragging = false;
  m_velocity = Vector2();
}

Vector2 ScrollRect::NormalizedPosition() {
  return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetHorizontalNormalizedPosition(p.x);
  SetVerticalNormalizedPosition(p.y);
}

namespace {
// One coordinate of a vector: 0 is x, 1 is y.
float& AlongAxis(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Along(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

// 0 means the minimum edges (left or bottom) line up and 1 the maximum edges. Content from -600 to
// 1000 in a view of 0 to 1000 hides 600, and (0 + 600) / 600 = 1 shows its top.
float ScrollRect::NormalizedPositionOn(int axis) {
  const RectF b = ContentBounds(), v = ViewBounds();
  const float hidden = Along(b.Size(), axis) - Along(v.Size(), axis);
  const float contentMin = Along(b.Min(), axis), viewMin = Along(v.Min(), axis);
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (hidden <= 0.f) return contentMin > viewMin ? 1.f : 0.f;
  return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPositionOn(int axis, float value) {
  SceneObject* c = m_content.Get();
  if (!c) return;
  const RectF b = ContentBounds(), v = ViewBounds();
  const float hidden = Along(b.Size(), axis) - Along(v.Size(), axis);
  const float wantedMin = Along(v.Min(), axis) - value * hidden;
  const float delta = wantedMin - Along(b.Min(), axis);
  if (std::fabs(delta) < 0.001f) return;
  // The bounds are in viewport space; with an unscaled parent the delta carries over.
  Vector2 p = c->Rect().AnchoredPosition();
  AlongAxis(p, axis) += delta;
  // Moving by code is allowed on an axis the player cannot drag.
  bool& allowed = axis == 0 ? horizontal : vertical;
  const bool wasAllowed = allowed;
  // SetContentPosition would otherwise restore the old coordinate on a locked axis. The flag is
  // put back only after the change listeners have run.
  allowed = true;
  SetContentPosition(p);
  allowed = wasAllowed;
  // Remaining speed would carry the content away from the position just set.
  AlongAxis(m_velocity, axis) = 0.f;
}

float ScrollRect::VerticalNormalizedPosition() {
  return NormalizedPositionOn(1);
}
float ScrollRect::HorizontalNormalizedPosition() {
  return NormalizedPositionOn(0);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedPositionOn(1, value);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPositionOn(0, value);
}

void ScrollRect::Configure(const nlohmann::json& fields) {
  Json::Read(fields, "content", m_contentPath);
  Json::Read(fields, "viewport", m_viewportPath);
  Json::Read(fields, "horizontal", horizontal);
  Json::Read(fields, "vertical", vertical);
  // These numbers must agree with the values of MovementType.
  Json::ReadEnum(fields, "movementType", movementType, {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
  Json::Read(fields, "elasticity", elasticity);
  Json::Read(fields, "inertia", inertia);
  Json::Read(fields, "decelerationRate", decelerationRate);
  Json::Read(fields, "scrollSensitivity", scrollSensitivity);
}

// Configure only stores paths; they are looked up here, and a reference that is not found leaves
// the current one in place.
void ScrollRect::ResolveReferences(SceneObject& root) {
  if (SceneObject* o = FindReference(root, m_contentPath, "content")) m_content = o;
  if (SceneObject* o = FindReference(root, m_viewportPath, "viewport")) m_viewport = o;
}

}  // namespace Engine
