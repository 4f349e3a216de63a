/*
 * Arranges children in a grid or a column, and fits an object to its preferred size. A group's
 * DoLayout collects the active children, works out the size of the whole block, asks StartOffset
 * where it begins, and places each child through SetChildAlongAxis. Insets are measured from the
 * left and top edges. The groups' preferred sizes come from the same cell counts or child heights,
 * and ContentSizeFitter reads such sizes through LayoutUtility.
 */
#include "engine/gui/LayoutGroups.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
// Each value is row * 3 + column; StartOffset depends on this to split it again.
const std::initializer_list<std::pair<const char*, int>> kAnchors = {
    {"UpperLeft", 0},   {"UpperCenter", 1}, {"UpperRight", 2},  {"MiddleLeft", 3}, {"MiddleCenter", 4},
    {"MiddleRight", 5}, {"LowerLeft", 6},   {"LowerCenter", 7}, {"LowerRight", 8}};
}

// Refills and returns the same member vector, so a second call on this group rewrites a list still
// being walked. Inactive children take up no slot.
const std::vector<SceneObject*>& LayoutGroup::LayoutChildren() {
  m_children.clear();
  for (SceneObject* c : Owner()->Children()) {
    if (c->ActiveSelf() && !c->IsDestroying()) m_children.push_back(c);
  }
  return m_children;
}

// Pins the anchors to the parent's left or top edge, so the size delta is the size itself and the
// position does not depend on the parent's size. The other axis keeps its values, so the axes can
// be set separately.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float inset, float size) {
  Vector2 amin = child.AnchorMin(), amax = child.AnchorMax();
  Vector2 pos = child.AnchoredPosition(), sd = child.SizeDelta();
  Vector2 pivot = child.Pivot();
  if (axis == 0) {
    amin.x = amax.x = 0.f;
    // With inset 10, size 100 and pivot 0.5 the position is 60.
    pos.x = inset + size * pivot.x;
    sd.x = size;
  } else {
    amin.y = amax.y = 1.f;
    // Y points up, so going down from the top is negative: inset 10, size 40 and pivot 0.5 give
    // -30.
    pos.y = -(inset + size * (1.f - pivot.y));
    sd.y = size;
  }
  child.SetAnchors(amin, amax);
  child.SetSizeDelta(sd);
  child.SetAnchoredPosition(pos);
}

float LayoutGroup::StartOffset(int axis, float required) const {
  const RectF r = Rect().GetRect();
  float available = axis == 0 ? r.width - padding.Horizontal() : r.height - padding.Vertical();
  int a = static_cast<int>(childAlignment);
  // Column and row become 0, 0.5 or 1 of the free space. For LowerCenter (7) that is 0.5 across
  // and 1 down. Content larger than the space makes the offset negative, so centred content
  // overflows both sides equally.
  float fraction = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
  return (axis == 0 ? padding.left : padding.top) + (available - required) * fraction;
}

void LayoutGroup::Configure(const nlohmann::json& fields) {
  float p[4] = {padding.left, padding.right, padding.top, padding.bottom};
  if (Json::ReadFour(fields, "padding", p)) padding = Padding{p[0], p[1], p[2], p[3]};
  Json::ReadEnum(fields, "childAlignment", childAlignment, kAnchors);
}

// Grid -------------------------------------------------------------------------

void GridLayoutGroup::CellCounts(int& columns, int& rows) {
  const int n = static_cast<int>(LayoutChildren().size());
  const RectF r = Rect().GetRect();
  int cx = 1, cy = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    // At least 1, since the next line divides by it.
    cx = std::max(1, constraintCount);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    cy = std::max(1, (n + cx - 1) / cx);
  } else if (constraint == GridConstraint::FixedRowCount) {
    cy = std::max(1, constraintCount);
    cx = std::max(1, (n + cy - 1) / cy);
  } else {
    // n cells have only n - 1 gaps, so adding one spacing lets a plain division count them: width
    // 320, cell 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a cell
    // that fits exactly.
    float w = r.width - padding.Horizontal() + spacing.x + 0.001f;
    float h = r.height - padding.Vertical() + spacing.y + 0.001f;
    // A cell plus spacing of zero or less cannot be divided by, so it counts as one column.
    cx = cellSize.x + spacing.x <= 0.f
             ? 1
             : std::max(1, static_cast<int>(std::floor(w / (cellSize.x + spacing.x))));
    cy = cellSize.y + spacing.y <= 0.f
             ? 1
             : std::max(1, static_cast<int>(std::floor(h / (cellSize.y + spacing.y))));
  }
  // Limits the grid to what the children fill, so alignment works on the real block: 2 children
  // with room for 5 columns give 2 columns and 1 row. With no children it is still 1 by 1.
  if (startAxis == GridAxis::Horizontal) {
    columns = std::clamp(cx, 1, std::max(1, n));
    rows = std::clamp(cy, 1, std::max(1, (n + cx - 1) / cx));
  } else {
    rows = std::clamp(cy, 1, std::max(1, n));
    columns = std::clamp(cx, 1, std::max(1, (n + cy - 1) / cy));
  }
}

void GridLayoutGroup::DoLayout() {
  int columns = 1, rows = 1;
  CellCounts(columns, rows);
  // Fetched after CellCounts, which refills the same list.
  const auto& children = LayoutChildren();
  Vector2 required(columns * cellSize.x + (columns - 1) * spacing.x,
                   rows * cellSize.y + (rows - 1) * spacing.y);
  Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  const int corner = static_cast<int>(startCorner);
  // Odd corners are on the right, and 2 and 3 are at the bottom.
  const bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;
  for (std::size_t i = 0; i < children.size(); ++i) {
    int k = static_cast<int>(i);
    int x, y;
    // Child 4 lands at x 1, y 1 when filling rows of 3 columns, but at x 2, y 0 when filling
    // columns of 2 rows.
    if (startAxis == GridAxis::Horizontal) {
      x = k % columns;
      y = k / columns;
    } else {
      x = k / rows;
      y = k % rows;
    }
    // Mirroring the index keeps the fill order: with 3 columns, x 0 becomes 2.
    if (fromRight) x = columns - 1 - x;
    if (fromBottom) y = rows - 1 - y;
    RectTransform& rt = children[i]->Rect();
    SetChildAlongAxis(rt, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(rt, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

// Under the Flexible constraint the column count comes from the current rectangle, so the
// preferred width follows the present width.
float GridLayoutGroup::PreferredWidth() {
  int columns = 1, rows = 1;
  CellCounts(columns, rows);
  return padding.Horizontal() + columns * cellSize.x + (columns - 1) * spacing.x;
}

float GridLayoutGroup::PreferredHeight() {
  int columns = 1, rows = 1;
  CellCounts(columns, rows);
  return padding.Vertical() + rows * cellSize.y + (rows - 1) * spacing.y;
}

void GridLayoutGroup::Configure(const nlohmann::json& fields) {
  LayoutGroup::Configure(fields);
  Json::Read(fields, "cellSize", cellSize);
  Json::Read(fields, "spacing", spacing);
  // The numbers matter: DoLayout reads right and bottom out of them.
  Json::ReadEnum(fields, "startCorner", startCorner,
                 {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
  Json::ReadEnum(fields, "startAxis", startAxis, {{"Horizontal", 0}, {"Vertical", 1}});
  Json::ReadEnum(fields, "constraint", constraint,
                 {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
  Json::Read(fields, "constraintCount", constraintCount);
}

// Vertical -----------------------------------------------------------------------

float VerticalLayoutGroup::ChildHeight(SceneObject* child) {
  // Without childControlHeight the child keeps its own height and is only moved.
  return childControlHeight ? LayoutUtility::PreferredHeight(child) : child->Rect().GetRect().height;
}

void VerticalLayoutGroup::DoLayout() {
  const auto& children = LayoutChildren();
  const RectF r = Rect().GetRect();
  const float inner = r.width - padding.Horizontal();
  float total = 0.f;
  for (SceneObject* c : children) total += ChildHeight(c);
  // The empty case is tested first because size() - 1 is unsigned and would wrap to a huge count.
  total += spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
  float y = StartOffset(1, total);
  const float fx = (static_cast<int>(childAlignment) % 3) * 0.5f;
  for (SceneObject* c : children) {
    RectTransform& rt = c->Rect();
    // Forced expansion wins over childControlWidth; the child then fills the inner width and the
    // alignment shift below is zero.
    float w = childForceExpandWidth ? inner
              : childControlWidth   ? LayoutUtility::PreferredWidth(c)
                                    : rt.GetRect().width;
    // Width first: a text's preferred height depends on it.
    SetChildAlongAxis(rt, 0, padding.left + (inner - w) * fx, w);
    // Measured again now that the width is set, as a wrapped text may have changed height.
    float h = ChildHeight(c);
    SetChildAlongAxis(rt, 1, y, h);
    y += h + spacing;
  }
}

float VerticalLayoutGroup::PreferredWidth() {
  float w = 0.f;
  // The widest child decides; with no children only the padding remains.
  for (SceneObject* c : LayoutChildren()) w = std::max(w, LayoutUtility::PreferredWidth(c));
  return w + padding.Horizontal();
}

float VerticalLayoutGroup::PreferredHeight() {
  const auto& children = LayoutChildren();
  float h = padding.Vertical();
  for (SceneObject* c : children) h += ChildHeight(c);
  h += spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
  return h;
}

void VerticalLayoutGroup::Configure(const nlohmann::json& fields) {
  LayoutGroup::Configure(fields);
  Json::Read(fields, "spacing", spacing);
  Json::Read(fields, "childControlWidth", childControlWidth);
  Json::Read(fields, "childControlHeight", childControlHeight);
  Json::Read(fields, "childForceExpandWidth", childForceExpandWidth);
}

// Fitter -------------------------------------------------------------------------

void ContentSizeFitter::DoLayout() {
  // The query goes to this object's own elements, such as a layout group or a Text beside the
  // fitter. Width is applied before height so that a height depending on the width is measured at
  // the new one.
  if (horizontalFit == FitMode::PreferredSize)
    Rect().SetSizeWithCurrentAnchors(0, LayoutUtility::PreferredWidth(Owner()));
  if (verticalFit == FitMode::PreferredSize)
    Rect().SetSizeWithCurrentAnchors(1, LayoutUtility::PreferredHeight(Owner()));
}

void ContentSizeFitter::Configure(const nlohmann::json& fields) {
  Json::ReadEnum(fields, "horizontalFit", horizontalFit, {{"Unconstrained", 0}, {"PreferredSize", 1}});
  Json::ReadEnum(fields, "verticalFit", verticalFit, {{"Unconstrained", 0}, {"PreferredSize", 1}});
}

}  // namespace Engine
