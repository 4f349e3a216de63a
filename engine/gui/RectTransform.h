// RectTransform: the rectangle of a UI scene object, placed in its parent's rectangle
// (units: UI units, y up). Every scene object owns exactly one; objects that draw
// nothing just leave it at its defaults.
//
// Layout rule, per axis, with the parent's rectangle P (in the parent's local space):
//   anchor points     Amin = P.min + anchorMin * P.size,  Amax = P.min + anchorMax * P.size
//   size              = (Amax - Amin) + sizeDelta
//   pivot position    = Amin + (Amax - Amin) * pivot + anchoredPosition   (in the parent)
//   own rectangle     = (-pivot * size, size)   (local space: the pivot is the origin)
//   offsetMin         = anchoredPosition - sizeDelta * pivot       (lower-left edge to Amin)
//   offsetMax         = anchoredPosition + sizeDelta * (1 - pivot) (upper-right edge to Amax)
// A root object's parent rectangle is empty at the origin; a root Canvas drives its own
// values so that its rectangle covers the screen.
//
// World matrix = parent world * Translate(pivot position) * Rotate(z) * Scale(x, y).
// Rectangle, local and world matrices are cached; any change marks this node and its
// subtree dirty (once: a dirty node's subtree is dirty already), and the next read
// recomputes along the parent chain. A frame in which nothing changes costs nothing.
// Setters return early when the value does not change.
//
// The node also keeps direct pointers to the UI components on its object (graphic,
// canvas, canvas group, clip), so the per-frame passes never search components.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;
class Camera;
class Graphic;
class Canvas;
class CanvasGroup;
class Mask;

class RectTransform {
 public:
  explicit RectTransform(SceneObject* owner) : m_owner(owner) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  SceneObject* Owner() const { return m_owner; }
  // The parent's rect, or null for a root.
  RectTransform* Parent() const;

  Vector2 AnchorMin() const { return m_anchorMin; }
  Vector2 AnchorMax() const { return m_anchorMax; }
  Vector2 Pivot() const { return m_pivot; }
  Vector2 SizeDelta() const { return m_sizeDelta; }
  Vector2 AnchoredPosition() const { return m_anchoredPosition; }
  Vector3 LocalScale() const { return m_localScale; }
  float LocalRotationZ() const { return m_rotationZ; }  // degrees, counter-clockwise

  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  // Moves the pivot; anchored position and size delta stay, so the rectangle shifts.
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetLocalScale(Vector3 v);
  void SetLocalScale(float uniform) { SetLocalScale(Vector3(uniform, uniform, uniform)); }
  void SetLocalRotationZ(float degrees);

  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  // Each keeps the opposite edge where it is.
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // Size along one axis (0 = x, 1 = y) given the current anchors: changes sizeDelta.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Convenience: the rectangle's current width and height.
  Vector2 Size() const { return GetRect().Size(); }

  // The rectangle in local space (the pivot is the origin).
  const RectF& GetRect() const {
    if (m_dirty) Recompute();
    return m_rect;
  }
  // Position of the pivot in the parent's local space.
  Vector2 LocalPosition() const;
  const Matrix2D& LocalMatrix() const;
  const Matrix2D& WorldMatrix() const {
    if (m_dirty) Recompute();
    return m_world;
  }
  // The world matrix's inverse; false when a scale of zero flattens the rectangle.
  bool TryWorldToLocal(Matrix2D& out) const;

  Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().MultiplyPoint(local); }
  // World point to local point; false for a flattened rectangle.
  bool InverseTransformPoint(Vector2 world, Vector2& local) const;
  // World position of the pivot.
  Vector2 Position() const { return WorldMatrix().MultiplyPoint({0.f, 0.f}); }
  // Moves the pivot to a world position by changing the anchored position.
  void SetPosition(Vector2 world);
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector2 out[4]) const;
  // Scale and rotation accumulated down from the root.
  Vector2 LossyScale() const;
  float WorldRotationZ() const;

  // Re-parents the object. With worldPositionStays the world position, rotation and
  // scale are kept by adjusting the local values; without, the local values stay.
  void SetParent(SceneObject* parent, bool worldPositionStays, int index = -1);

  // Reads "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition",
  // "offsetMin", "offsetMax", "localScale" (number or [x, y(, z)]), "rotation" (each
  // optional; offsets apply after the others) from a node's "rect".
  void ReadJson(const nlohmann::json& rect);
  void CopyFrom(const RectTransform& other);

  // Marks this node and its subtree for recomputation (the engine calls it on every
  // change of values or parent; nothing else needs to).
  void MarkDirty();
  bool IsDirty() const { return m_dirty; }
  // Increases whenever the rectangle or the world matrix is worked out again (after
  // any change to this node or above it); graphics that keep their last quads compare it.
  unsigned Version() const {
    if (m_dirty) Recompute();
    return m_version;
  }
  // Increases whenever the rectangle's size is recomputed to a different value;
  // graphics compare it to know when to rebuild their geometry.
  unsigned SizeVersion() const {
    GetRect();
    return m_sizeVersion;
  }

  // UI components on this object, kept by the components themselves.
  Graphic* GraphicComponent() const { return m_graphic; }
  Canvas* CanvasComponent() const { return m_canvas; }
  CanvasGroup* GroupComponent() const { return m_group; }
  Mask* MaskComponent() const { return m_mask; }
  void SetGraphicComponent(Graphic* g) { m_graphic = g; }
  void SetCanvasComponent(Canvas* c) { m_canvas = c; }
  void SetGroupComponent(CanvasGroup* g) { m_group = g; }
  void SetMaskComponent(Mask* m) { m_mask = m; }

 private:
  void Recompute() const;

  SceneObject* m_owner;
  Vector2 m_anchorMin{0.5f, 0.5f};
  Vector2 m_anchorMax{0.5f, 0.5f};
  Vector2 m_pivot{0.5f, 0.5f};
  Vector2 m_sizeDelta{100.f, 100.f};
  Vector2 m_anchoredPosition{0.f, 0.f};
  Vector3 m_localScale{1.f, 1.f, 1.f};
  float m_rotationZ = 0.f;

  mutable bool m_dirty = true;
  mutable unsigned m_sizeVersion = 0;
  mutable unsigned m_version = 0;
  mutable RectF m_rect;
  mutable Vector2 m_localPosition;
  mutable Matrix2D m_local;
  mutable Matrix2D m_world;

  Graphic* m_graphic = nullptr;
  Canvas* m_canvas = nullptr;
  CanvasGroup* m_group = nullptr;
  Mask* m_mask = nullptr;
};

// Screen-space helpers. Screen positions are pixels from the bottom-left corner;
// camera is the canvas camera, null for an overlay canvas (world space = screen).
class RectUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector2 world);
  static Vector2 ScreenToWorldPoint(const Camera* camera, Vector2 screen);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
};

}  // namespace Engine
