// Layout groups: controllers that place the active children of their object.
// Children are placed from the parent's top-left corner (anchors at the top-left,
// the child's pivot kept), so a child's anchored position reads as its offset from
// that corner, x to the right and y downwards (negative).
//
// GridLayoutGroup: equal cells of cellSize with spacing and padding; startCorner
// says where the first cell is, startAxis whether it fills rows or columns first;
// the constraint fixes the column (or row) count, otherwise as many as fit.
// VerticalLayoutGroup: children stacked from the top with spacing and padding; it
// can size children to their preferred height and stretch them to its width.
// ContentSizeFitter: sets its own rectangle to its preferred width and/or height.
#pragma once
#include "engine/core/Math.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Text.h"

namespace Engine {

struct Padding {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutController, public ILayoutElement {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Active children that take part in layout, in sibling order (reused vector).
  const std::vector<SceneObject*>& LayoutChildren();

  // "padding": [left, right, top, bottom] (or one number), "childAlignment"
  void Configure(const nlohmann::json& fields) override;

  // Places a child along one axis: inset from the left (axis 0) or top (axis 1) edge.
  static void SetChildAlongAxis(RectTransform& child, int axis, float inset, float size);

 protected:
  // Where a block of `required` size starts in the padded area, by alignment.
  float StartOffset(int axis, float required) const;

 private:
  std::vector<SceneObject*> m_children;
};

enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100.f, 100.f};
  Vector2 spacing{0.f, 0.f};
  Corner startCorner = Corner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void DoLayout() override;
  float PreferredWidth() override;
  float PreferredHeight() override;
  // Columns and rows the current children occupy.
  void CellCounts(int& columns, int& rows);

  // "cellSize", "spacing": [x, y], "startCorner", "startAxis", "constraint":
  // "Flexible"|"FixedColumnCount"|"FixedRowCount", "constraintCount", + LayoutGroup
  void Configure(const nlohmann::json& fields) override;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.f;
  bool childControlWidth = false;     // width = the child's preferred width
  bool childControlHeight = false;    // height = the child's preferred height
  bool childForceExpandWidth = true;  // width = the group's inner width

  void DoLayout() override;
  float PreferredWidth() override;
  float PreferredHeight() override;

  // "spacing", "childControlWidth", "childControlHeight", "childForceExpandWidth"
  void Configure(const nlohmann::json& fields) override;

 private:
  float ChildHeight(SceneObject* child);
};

enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

class ContentSizeFitter : public LayoutController {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void DoLayout() override;
  // "horizontalFit", "verticalFit": "Unconstrained"|"PreferredSize"
  void Configure(const nlohmann::json& fields) override;
};

}  // namespace Engine
