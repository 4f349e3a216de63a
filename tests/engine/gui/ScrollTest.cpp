// Scrolling: normalised positions, inertia after a fling, elastic ends, and the
// recycling list that keeps only visible cells.
#include <gtest/gtest.h>

#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/RecyclingListView.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

// Sets up a view 600 wide and 500 high over content 2000 high, which leaves 1500 hidden. Tests
// move the content through the ScrollRect and read its anchored position back.
class ScrollTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    canvas = MakeCanvas("UI");
    view = MakeRect("List", canvas->Owner(), {600, 500});
    view->AddComponent<Image>();
    scroll = view->AddComponent<ScrollRect>();
    content = MakeRect("Content", view, {0, 2000});
    // Anchors on the top edge and a pivot at the top middle make an anchored y of 0 mean "top
    // showing". A positive y is then the distance scrolled down the content.
    content->Rect().SetAnchors({0, 1}, {1, 1});
    content->Rect().SetPivot({0.5f, 1});
    scroll->SetContent(content);
  }
  float ContentY() const { return content->Rect().AnchoredPosition().y; }
  Canvas* canvas = nullptr;
  SceneObject* view = nullptr;
  SceneObject* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionMapsTheHiddenRange) {
  // Content top at the view top: showing the top end, normalised 1.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.f);
  EXPECT_NEAR(ContentY(), 1500.f, 1e-3f);  // 2000 - 500 hidden
  scroll->SetVerticalNormalizedPosition(0.25f);
  // The content's y is (1 - position) x 1500, so 0.25 gives 0.75 x 1500 = 1125.
  EXPECT_NEAR(ContentY(), 1125.f, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);
  Vector2 reported;
  // The listener writes to a local by reference and is read with no frame in between, so the
  // setter itself must report the change.
  scroll->OnValueChanged().Add([&](Vector2 p) { reported = p; });
  scroll->SetNormalizedPosition({0.f, 0.75f});
  EXPECT_NEAR(reported.y, 0.75f, 1e-4f);
}

// Both axes share one setter; a horizontal list moves its content along x only.
TEST_F(ScrollTest, HorizontalPositionMapsTheHiddenWidth) {
  // Re-anchors the content to the left edge with its pivot there, so x = 0 shows the left end and
  // scrolling right makes x negative.
  content->Rect().SetAnchors({0, 0}, {0, 1});
  content->Rect().SetPivot({0, 0.5f});
  content->Rect().SetSizeDelta({1600, 0});
  content->Rect().SetAnchoredPosition({0, 0});
  scroll->horizontal = true;
  scroll->vertical = false;
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.f, 1e-4f);  // showing the left end
  scroll->SetHorizontalNormalizedPosition(1.f);
  EXPECT_NEAR(content->Rect().AnchoredPosition().x, -1000.f, 1e-3f);  // 1600 - 600 hidden
  scroll->SetHorizontalNormalizedPosition(0.5f);
  // Here x is -position x 1000, so the halfway point lands on -500.
  EXPECT_NEAR(content->Rect().AnchoredPosition().x, -500.f, 1e-3f);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(ContentY(), 0.f);
  EXPECT_FALSE(scroll->vertical);  // the setter lends the axis only for its own move
}

TEST_F(ScrollTest, FlingKeepsMovingAndSlowsToAStop) {
  Step();
  Vector2 start = CenterOf("UI/List");
  // A quick upward flick: 300 pixels in 5 frames.
  Drag(start, start + Vector2(0, 300), 5);
  // The drag has ended by now, so any movement past this value comes from inertia alone.
  float released = ContentY();
  EXPECT_GT(scroll->Velocity().y, 1000.f);
  Step(10);
  float later = ContentY();
  EXPECT_GT(later, released + 50.f) << "inertia carries the content on";
  float v1 = scroll->Velocity().y;
  Step(10);
  EXPECT_LT(scroll->Velocity().y, v1) << "velocity decays";
  Step(600);
  // The comparison is exact: a decaying velocity must be cut to zero in the end, not just become
  // very small.
  EXPECT_EQ(scroll->Velocity().y, 0.f);
  EXPECT_LE(ContentY(), 1500.f + 0.5f) << "comes to rest inside the range";
}

TEST_F(ScrollTest, OverscrollSpringsBackAndClampedNeverLeaves) {
  Step();
  Vector2 start = CenterOf("UI/List");
  Drag(start, start - Vector2(0, 400), 8);  // pull down past the top end
  float pulled = ContentY();
  EXPECT_LT(pulled, 0.f);
  // The pointer travelled 400 down; content that followed it one to one would stand at -400.
  EXPECT_GT(pulled, -400.f) << "the rubber band resists";
  Step(120);
  EXPECT_NEAR(ContentY(), 0.f, 0.5f);

  scroll->movementType = MovementType::Clamped;
  // The same pull is measured straight after the drag with no frames to spring back, so clamping
  // has to hold during the drag itself.
  Drag(start, start - Vector2(0, 400), 8);
  EXPECT_NEAR(ContentY(), 0.f, 1e-3f);
}

TEST_F(ScrollTest, RecyclingListMakesOnlyVisibleCellsOfAHundredThousand) {
  auto* list = view->AddComponent<RecyclingListView>();
  list->defaultCellSize = 100;
  list->spacing = 10;
  // The last two padding values are the top, 20, and the bottom, 40, as the height below shows.
  list->contentPadding = Padding{0, 0, 20, 40};
  int binds = 0;
  list->SetCellFactory([](SceneObject* parent) {
    SceneObject* cell = SceneObject::Create("Cell", parent);
    cell->AddComponent<Text>();
    return cell;
  });
  list->SetBinder([&](SceneObject* cell, int index) {
    cell->GetComponent<Text>()->SetText(std::to_string(index));
    ++binds;
  });
  list->SetItemCount(100000);
  Step();
  // The sum is 11,000,050. Floats of that size are whole numbers apart, hence the tolerance of 1.
  EXPECT_NEAR(content->Rect().GetRect().height, 20 + 40 + 100000 * 100 + 99999 * 10, 1.f);
  // 500 of view from the top: padding 20, then items every 110 -> items 0..4.
  EXPECT_EQ(list->FirstVisible(), 0);
  // Item n starts at 20 + 110n: item 4 at 460 is still inside the 500 of view, item 5 at 570 is
  // not.
  EXPECT_EQ(list->LastVisible(), 4);
  EXPECT_LE(list->CreatedCells(), 6);
  // Jump to the far end: cells are reused, not made.
  scroll->SetVerticalNormalizedPosition(0.f);
  Step();
  EXPECT_EQ(list->LastVisible(), 99999);
  // Five cells fit at either end, so a jump across the whole list may add hardly any to those
  // already made.
  EXPECT_LE(list->CreatedCells(), 7);
  SceneObject* last = list->CellFor(99999);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetComponent<Text>()->GetText(), "99999");
  // Its bottom edge sits 40 (padding) above the content's bottom, at the view's bottom.
  Vector2 corners[4], viewCorners[4];
  last->Rect().GetWorldCorners(corners);
  view->Rect().GetWorldCorners(viewCorners);
  EXPECT_NEAR(corners[0].y - viewCorners[0].y, 40.f, 0.5f);
  // Binding has to follow the visible cells; binding the items jumped over would run to about a
  // hundred thousand calls.
  EXPECT_LT(binds, 40);
}

TEST_F(ScrollTest, ReversedListStartsAtTheBottom) {
  auto* list = view->AddComponent<RecyclingListView>();
  list->reversed = true;
  list->defaultCellSize = 200;
  list->contentPadding = Padding{0, 0, 0, 30};
  // No binder is set here, so the list has to lay out its cells without one.
  list->SetCellFactory([](SceneObject* parent) { return SceneObject::Create("Cell", parent); });
  list->SetItemCount(50);
  scroll->SetVerticalNormalizedPosition(0.f);
  Step();
  EXPECT_EQ(list->FirstVisible(), 0);
  // Counted from the bottom, item n covers 30 + 200n to 230 + 200n. Item 2 starts at 430 and shows
  // in part; item 3 starts at 630, above the view.
  EXPECT_EQ(list->LastVisible(), 2);  // 30 + 3 x 200 > 500
  SceneObject* first = list->CellFor(0);
  ASSERT_NE(first, nullptr);
  Vector2 corners[4], viewCorners[4];
  first->Rect().GetWorldCorners(corners);
  view->Rect().GetWorldCorners(viewCorners);
  EXPECT_NEAR(corners[0].y - viewCorners[0].y, 30.f, 0.5f) << "item 0 at the bottom, above the padding";
  SceneObject* second = list->CellFor(1);
  ASSERT_NE(second, nullptr);
  // Higher indices stack upwards in a reversed list.
  EXPECT_GT(second->Rect().Position().y, first->Rect().Position().y);
}

}  // namespace
