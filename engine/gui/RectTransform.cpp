/*
 * Works out rectangles and matrices lazily from anchors, pivot, size and local transform. Setters
 * store a value and mark the subtree dirty; the first read of a cached result runs Recompute,
 * which first brings the parent up to date. Offsets, world position and re-parenting are expressed
 * through the same few stored values, so they end in those setters as well. The screen helpers add
 * an optional camera conversion in front of the inverse world matrix.
 */
#include "engine/gui/RectTransform.h"

#include <cassert>
#include <nlohmann/json.hpp>

#include "engine/gui/Camera.h"
#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

RectTransform* RectTransform::Parent() const {
  SceneObject* p = m_owner ? m_owner->Parent() : nullptr;
  return p ? &p->Rect() : nullptr;
}

// The early return relies on a rule: below a dirty node everything is dirty. Recompute keeps it,
// because reading the parent's rectangle cleans the ancestors before this node is marked clean.
void RectTransform::MarkDirty() {
  if (m_dirty) return;  // its subtree is dirty already
  m_dirty = true;
  if (!m_owner) return;
  for (SceneObject* child : m_owner->Children()) child->Rect().MarkDirty();
}

// The comparison comes first, so writing the same value each frame leaves the caches of the whole
// subtree valid.
#define QUILLET_RECT_SETTER(Name, field, Type) \
  void RectTransform::Name(Type v) {           \
    if (field == v) return;                    \
    field = v;                                 \
    MarkDirty();                               \
  }
QUILLET_RECT_SETTER(SetAnchorMin, m_anchorMin, Vector2)
QUILLET_RECT_SETTER(SetAnchorMax, m_anchorMax, Vector2)
QUILLET_RECT_SETTER(SetPivot, m_pivot, Vector2)
QUILLET_RECT_SETTER(SetSizeDelta, m_sizeDelta, Vector2)
QUILLET_RECT_SETTER(SetAnchoredPosition, m_anchoredPosition, Vector2)
QUILLET_RECT_SETTER(SetLocalScale, m_localScale, Vector3)
QUILLET_RECT_SETTER(SetLocalRotationZ, m_rotationZ, float)
#undef QUILLET_RECT_SETTER

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

Vector2 RectTransform::OffsetMin() const {
  return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::OffsetMax() const {
  return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2(1.f, 1.f) - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Taken before either setter runs, since OffsetMin depends on both values they change.
  Vector2 delta = v - OffsetMin();
  // The lower-left edge moves by delta, the upper-right one stays.
  SetSizeDelta(m_sizeDelta - delta);
  // Example on one axis: sizeDelta 100, pivot 0.5, position 0 gives offsets -50 and 50. Setting
  // the minimum to -30 makes delta 20, sizeDelta 80 and position 10, so the maximum is 10 + 40 =
  // 50 as before.
  SetAnchoredPosition(m_anchoredPosition + Vector2::Scale(delta, Vector2(1.f, 1.f) - m_pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 delta = v - OffsetMax();
  SetSizeDelta(m_sizeDelta + delta);
  // The pivot moves by its share of the growth: with pivot 0 the position stays, with pivot 1 it
  // moves by the full delta.
  SetAnchoredPosition(m_anchoredPosition + Vector2::Scale(delta, m_pivot));
}

// Subtracts the part of the size that the anchors already supply. In a parent 400 wide with
// anchors 0 and 1, a size of 300 needs sizeDelta -100; with equal anchors sizeDelta is the size
// itself. A root counts its parent size as zero.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  assert(axis == 0 || axis == 1);
  RectTransform* parent = Parent();
  Vector2 parentSize = parent ? parent->GetRect().Size() : Vector2();
  Vector2 sd = m_sizeDelta;
  if (axis == 0) {
    sd.x = size - parentSize.x * (m_anchorMax.x - m_anchorMin.x);
  } else {
    sd.y = size - parentSize.y * (m_anchorMax.y - m_anchorMin.y);
  }
  SetSizeDelta(sd);
}

// Const because it only fills the mutable caches. Example on x: a parent from -200 to 200, anchors
// 0 and 1, pivot 0.5 and sizeDelta -20 give a span of 400, a size of 380 and an own rectangle
// starting at -190.
void RectTransform::Recompute() const {
  RectF parentRect;
  const Matrix2D* parentWorld = nullptr;
  if (RectTransform* parent = Parent()) {
    parentRect = parent->GetRect();
    parentWorld = &parent->WorldMatrix();
  }
  Vector2 psize = parentRect.Size();
  Vector2 aMin = parentRect.Min() + Vector2::Scale(m_anchorMin, psize);
  Vector2 aMax = parentRect.Min() + Vector2::Scale(m_anchorMax, psize);
  Vector2 span = aMax - aMin;
  Vector2 size = span + m_sizeDelta;
  RectF rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
  // Compared before m_rect is overwritten. A pure move raises m_version but not m_sizeVersion.
  if (!(rect.Size() == m_rect.Size())) ++m_sizeVersion;
  m_rect = rect;
  m_localPosition = aMin + Vector2::Scale(span, m_pivot) + m_anchoredPosition;
  m_local = Matrix2D::TRS(m_localPosition, m_rotationZ, m_localScale.XY());
  m_world = parentWorld ? *parentWorld * m_local : m_local;
  ++m_version;
  m_dirty = false;
}

Vector2 RectTransform::LocalPosition() const {
  if (m_dirty) Recompute();
  return m_localPosition;
}

const Matrix2D& RectTransform::LocalMatrix() const {
  if (m_dirty) Recompute();
  return m_local;
}

bool RectTransform::TryWorldToLocal(Matrix2D& out) const {
  return WorldMatrix().TryInverse(out);
}

// On false, local is left untouched.
bool RectTransform::InverseTransformPoint(Vector2 world, Vector2& local) const {
  Matrix2D inv;
  if (!TryWorldToLocal(inv)) return false;
  local = inv.MultiplyPoint(world);
  return true;
}

void RectTransform::SetPosition(Vector2 world) {
  // Where the pivot must sit in the parent's space, then undo the anchor reference.
  Vector2 inParent = world;
  if (RectTransform* parent = Parent()) {
    // A parent flattened by a zero scale has no inverse, so the position stays as it was.
    if (!parent->InverseTransformPoint(world, inParent)) return;
  }
  Vector2 current = LocalPosition();
  // The anchored position enters the local position as a plain sum, so shifting it by the
  // difference lands the pivot exactly: current 30, wanted 50, add 20.
  SetAnchoredPosition(m_anchoredPosition + (inParent - current));
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
  const RectF& r = GetRect();
  const Matrix2D& m = WorldMatrix();
  out[0] = m.MultiplyPoint({r.XMin(), r.YMin()});
  out[1] = m.MultiplyPoint({r.XMin(), r.YMax()});
  out[2] = m.MultiplyPoint({r.XMax(), r.YMax()});
  out[3] = m.MultiplyPoint({r.XMax(), r.YMin()});
}

// Multiplies the scales per axis up the chain and takes no account of rotations between the
// levels.
Vector2 RectTransform::LossyScale() const {
  Vector2 s = m_localScale.XY();
  for (RectTransform* p = Parent(); p; p = p->Parent()) s = Vector2::Scale(s, p->m_localScale.XY());
  return s;
}

float RectTransform::WorldRotationZ() const {
  float r = m_rotationZ;
  for (RectTransform* p = Parent(); p; p = p->Parent()) r += p->m_rotationZ;
  return r;
}

void RectTransform::SetParent(SceneObject* parent, bool worldPositionStays, int index) {
  if (!worldPositionStays) {
    m_owner->SetParent(parent, index);
    return;
  }
  // World values are captured before the move, because afterwards they would be worked out through
  // the new parent.
  Vector2 world = Position();
  Vector2 lossy = LossyScale();
  float rotation = WorldRotationZ();
  m_owner->SetParent(parent, index);
  // When the object did not end up under the requested parent, its local values must stay
  // untouched.
  if (m_owner->Parent() != parent) return;  // refused
  Vector2 parentScale = parent ? parent->Rect().LossyScale() : Vector2(1.f, 1.f);
  float parentRotation = parent ? parent->Rect().WorldRotationZ() : 0.f;
  SetLocalRotationZ(rotation - parentRotation);
  Vector3 s = m_localScale;
  // A zero parent scale cannot be divided out, so that axis keeps its local scale. Otherwise a
  // world scale of 3 under a parent scale of 2 becomes 1.5 locally.
  if (parentScale.x != 0.f) s.x = lossy.x / parentScale.x;
  if (parentScale.y != 0.f) s.y = lossy.y / parentScale.y;
  SetLocalScale(s);
  SetPosition(world);
}

// Order matters: the offset setters work from the current pivot, size and position, so those are
// read first. Given both offsets, the second keeps the edge set by the first.
void RectTransform::ReadJson(const nlohmann::json& rect) {
  if (!rect.is_object()) {
    Json::Bad("rect", "an object");
    return;
  }
  Vector2 v;
  if (Json::Read(rect, "anchorMin", v)) SetAnchorMin(v);
  if (Json::Read(rect, "anchorMax", v)) SetAnchorMax(v);
  if (Json::Read(rect, "pivot", v)) SetPivot(v);
  if (Json::Read(rect, "sizeDelta", v)) SetSizeDelta(v);
  if (Json::Read(rect, "anchoredPosition", v)) SetAnchoredPosition(v);
  if (Json::Read(rect, "offsetMin", v)) SetOffsetMin(v);
  if (Json::Read(rect, "offsetMax", v)) SetOffsetMax(v);
  if (auto s = rect.find("localScale"); s != rect.end()) {
    float uniform = 1.f;
    Vector3 scale;
    // A single number sets x, y and z alike.
    if (s->is_number()) {
      if (Json::ToFloat(*s, uniform)) SetLocalScale(uniform);
      else Json::Bad("localScale", "a number or [x, y(, z)]");
    } else if (Json::Read(rect, "localScale", scale)) {
      SetLocalScale(scale);
    }
  }
  float rotation = 0.f;
  if (Json::Read(rect, "rotation", rotation)) SetLocalRotationZ(rotation);
}

// Copies layout values only. The owner and the component pointers stay, and going through the
// setters marks the subtree dirty where something differs.
void RectTransform::CopyFrom(const RectTransform& other) {
  SetAnchorMin(other.m_anchorMin);
  SetAnchorMax(other.m_anchorMax);
  SetPivot(other.m_pivot);
  SetSizeDelta(other.m_sizeDelta);
  SetAnchoredPosition(other.m_anchoredPosition);
  SetLocalScale(other.m_localScale);
  SetLocalRotationZ(other.m_rotationZ);
}

// Screen helpers ------------------------------------------------------------------

Vector2 RectUtility::WorldToScreenPoint(const Camera* camera, Vector2 world) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

Vector2 RectUtility::ScreenToWorldPoint(const Camera* camera, Vector2 screen) {
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

bool RectUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                     const Camera* camera, Vector2& local) {
  return rect.InverseTransformPoint(ScreenToWorldPoint(camera, screen), local);
}

bool RectUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                               const Camera* camera) {
  Vector2 local;
  // A flattened rectangle contains no point.
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  // Testing in local space makes the check exact for rotated and scaled rectangles too.
  return rect.GetRect().Contains(local);
}

}  // namespace Engine
