// Grid and vertical layout: where children land and what size the groups ask for.
#include <gtest/gtest.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutGroups.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

class LayoutGroupTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    canvas = MakeCanvas("UI");
    panel = MakeRect("Panel", canvas->Owner(), {500, 400});
  }
  // Top-left corner of a child, measured from the panel's top-left (y down positive).
  Vector2 TopLeftOf(SceneObject* child) {
    Vector2 corners[4];
    child->Rect().GetWorldCorners(corners);  // [1] is the upper-left
    Vector2 panelCorners[4];
    panel->Rect().GetWorldCorners(panelCorners);
    return {corners[1].x - panelCorners[1].x, panelCorners[1].y - corners[1].y};
  }
  Canvas* canvas = nullptr;
  SceneObject* panel = nullptr;
};

TEST_F(LayoutGroupTest, GridPlacesCellsFromEachStartCornerWithFixedColumns) {
  auto* grid = panel->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->padding = Padding{5, 7, 11, 13};
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 3;
  SceneObject* cells[5];
  for (int i = 0; i < 5; ++i) cells[i] = MakeRect("Cell" + std::to_string(i), panel, {1, 1});
  // Column x -> 5 + 110x; row y -> 11 + 70y. Five cells in three columns: two rows.
  struct Case {
    Corner corner;
    int col[5], row[5];
  } cases[] = {
      {Corner::UpperLeft, {0, 1, 2, 0, 1}, {0, 0, 0, 1, 1}},
      {Corner::UpperRight, {2, 1, 0, 2, 1}, {0, 0, 0, 1, 1}},
      {Corner::LowerLeft, {0, 1, 2, 0, 1}, {1, 1, 1, 0, 0}},
      {Corner::LowerRight, {2, 1, 0, 2, 1}, {1, 1, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    grid->startCorner = c.corner;
    grid->DoLayout();
    for (int i = 0; i < 5; ++i) {
      Vector2 tl = TopLeftOf(cells[i]);
      EXPECT_NEAR(tl.x, 5.f + 110.f * c.col[i], 1e-3f)
          << "corner " << static_cast<int>(c.corner) << " cell " << i;
      EXPECT_NEAR(tl.y, 11.f + 70.f * c.row[i], 1e-3f)
          << "corner " << static_cast<int>(c.corner) << " cell " << i;
      EXPECT_EQ(cells[i]->Rect().GetRect().Size(), Vector2(100, 50));
    }
  }
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), 5 + 7 + 3 * 100 + 2 * 10);
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 11 + 13 + 2 * 50 + 20);
  // Inactive children take no cell; the layout phase of a frame runs the group.
  cells[0]->SetActive(false);
  Step();
  EXPECT_NEAR(TopLeftOf(cells[1]).x, 5.f + 110.f * 2, 1e-3f);  // lower-right start: now first of 4
}

TEST_F(LayoutGroupTest, GridAnchoredPositionsReadFromTheTopLeft) {
  // Centre-pivot children: anchored position = offset of the centre from the top-left.
  auto* grid = panel->AddComponent<GridLayoutGroup>();
  grid->cellSize = {120, 80};
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  SceneObject* a = MakeRect("A", panel, {1, 1});
  SceneObject* b = MakeRect("B", panel, {1, 1});
  SceneObject* c = MakeRect("C", panel, {1, 1});
  grid->DoLayout();
  EXPECT_EQ(a->Rect().AnchoredPosition(), Vector2(60, -40));
  EXPECT_EQ(b->Rect().AnchoredPosition(), Vector2(180, -40));
  EXPECT_EQ(c->Rect().AnchoredPosition(), Vector2(60, -120));
}

TEST_F(LayoutGroupTest, VerticalStacksChildrenAndReportsPreferredHeight) {
  auto* group = panel->AddComponent<VerticalLayoutGroup>();
  group->spacing = 12;
  group->padding = Padding{10, 10, 20, 30};
  group->childControlHeight = true;
  SceneObject* fixed = MakeRect("Fixed", panel, {100, 90});  // no element: its own height
  SceneObject* label = MakeRect("Label", panel, {100, 10});
  auto* text = label->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetText("one line");
  group->DoLayout();
  const float textHeight = text->PreferredHeight();
  EXPECT_GT(textHeight, 40.f);
  EXPECT_NEAR(group->PreferredHeight(), 20 + 90 + 12 + textHeight + 30, 1e-3f);
  EXPECT_NEAR(TopLeftOf(fixed).y, 20.f, 1e-3f);
  EXPECT_NEAR(TopLeftOf(label).y, 20.f + 90.f + 12.f, 1e-3f);
  EXPECT_NEAR(label->Rect().GetRect().width, 480.f, 1e-3f) << "stretched to the inner width";
  // Wrapping text grows the group: the preferred height follows the text's lines.
  text->SetText("a much longer line of text that must wrap onto several lines in this narrow panel");
  group->DoLayout();
  EXPECT_GT(text->PreferredHeight(), 2.5f * textHeight);
  EXPECT_NEAR(group->PreferredHeight(), 20 + 90 + 12 + text->PreferredHeight() + 30, 1e-3f);
  // A fitter sizes the panel to it.
  auto* fitter = panel->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;
  Step();
  EXPECT_NEAR(panel->Rect().GetRect().height, group->PreferredHeight(), 1e-3f);
}

}  // namespace
