// Layout arithmetic of rectangles: anchors, pivots, offsets, scales, rotation, and
// the cached matrices following every change.
#include <gtest/gtest.h>

#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectTransformTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A 1000 x 800 parent whose pivot (its local origin) is at (100, 50) in the world.
    parent = SceneObject::Create("Parent");
    RectTransform& p = parent->Rect();
    p.SetAnchors({0, 0}, {0, 0});
    p.SetPivot({0.5f, 0.5f});
    p.SetSizeDelta({1000, 800});
    p.SetAnchoredPosition({100, 50});
    child = SceneObject::Create("Child", parent);
  }
  SceneObject* parent = nullptr;
  SceneObject* child = nullptr;
};

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  RectF rect;             // expected own rectangle (pivot at the origin)
  Vector2 localPosition;  // expected pivot position in the parent (parent pivot at origin)
};

TEST_F(RectTransformTest, RectangleInParentFollowsAnchorsPivotAndOffsets) {
  // Parent rectangle in its own space: x -500..500, y -400..400.
  const LayoutCase cases[] = {
      {"centred point anchors",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {200, 100},
       {50, 30},
       RectF(-100, -50, 200, 100),
       {50, 30}},
      {"stretched both ways",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -40},
       {0, 0},
       RectF(-490, -380, 980, 760),
       {0, 0}},
      {"stretched with a corner pivot",
       {0, 0},
       {1, 1},
       {0, 1},
       {-20, -40},
       {10, -20},
       RectF(0, -760, 980, 760),
       {-490, 380}},
      {"point anchor off centre, pivot top-left",
       {0.25f, 0.5f},
       {0.25f, 0.5f},
       {0, 1},
       {300, 120},
       {5, 7},
       RectF(0, -120, 300, 120),
       {-245, 7}},
      {"horizontal stretch at the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {-100, 150},
       {0, -60},
       RectF(-450, -150, 900, 150),
       {0, 340}},
      {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {80, 40}, {-10, 10}, RectF(-80, 0, 80, 40), {490, -390}},
  };
  for (const auto& c : cases) {
    RectTransform& r = child->Rect();
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(r.GetRect(), c.rect) << c.name;
    ExpectNear(r.LocalPosition(), c.localPosition, c.name);
    ExpectNear(r.Position(), c.localPosition + Vector2(100, 50), c.name);
  }
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
  RectTransform& r = child->Rect();
  r.SetAnchors({0, 0}, {1, 1});
  r.SetPivot({0.25f, 0.75f});
  r.SetSizeDelta({0, 0});
  r.SetOffsetMin({30, 40});
  r.SetOffsetMax({-50, -60});
  EXPECT_EQ(r.OffsetMin(), Vector2(30, 40));
  EXPECT_EQ(r.OffsetMax(), Vector2(-50, -60));
  EXPECT_EQ(r.SizeDelta(), Vector2(-80, -100));
  // Edges in the parent: left -500+30, right 500-50, bottom -400+40, top 400-60.
  Vector2 corners[4];
  r.GetWorldCorners(corners);
  ExpectNear(corners[0], Vector2(-470, -360) + Vector2(100, 50), "lower-left");
  ExpectNear(corners[2], Vector2(450, 340) + Vector2(100, 50), "upper-right");
  // Moving the lower edge again leaves the upper one alone.
  r.SetOffsetMin({0, 0});
  EXPECT_EQ(r.OffsetMax(), Vector2(-50, -60));
  EXPECT_EQ(r.GetRect().Size(), Vector2(950, 740));
}

TEST_F(RectTransformTest, NestedScalesAndRotationComposeIntoTheWorldMatrix) {
  parent->Rect().SetLocalScale(Vector3(2, 2, 1));
  RectTransform& r = child->Rect();
  r.SetSizeDelta({100, 50});
  r.SetAnchoredPosition({10, 0});
  r.SetLocalRotationZ(90.f);
  r.SetLocalScale(Vector3(0.5f, 3.f, 1.f));
  SceneObject* grandchild = SceneObject::Create("Grandchild", child);
  grandchild->Rect().SetSizeDelta({10, 10});
  grandchild->Rect().SetAnchoredPosition({4, 0});
  // Parent origin (100, 50), scale 2: child pivot at (120, 50). The child rotates its
  // x axis onto +y and scales it by 0.5, so the grandchild's (4, 0) lies 2 child units
  // up, which the parent's scale doubles.
  ExpectNear(child->Rect().Position(), {120, 50}, "child pivot");
  ExpectNear(grandchild->Rect().Position(), {120, 54}, "grandchild pivot");
  // A point up in the child's local space goes to -x (rotation), 3 x 2 units per unit.
  ExpectNear(child->Rect().TransformPoint({0, 1}), {114, 50}, "rotated up");
  Vector2 back;
  ASSERT_TRUE(grandchild->Rect().InverseTransformPoint({120, 54}, back));
  ExpectNear(back, {0, 0}, "inverse");
}

TEST_F(RectTransformTest, CachedMatricesFollowChangesAnywhereAbove) {
  RectTransform& r = child->Rect();
  r.SetAnchors({1, 1}, {1, 1});
  r.SetSizeDelta({10, 10});
  ExpectNear(r.Position(), {600, 450}, "before");  // read once, now cached
  parent->Rect().SetSizeDelta({2000, 800});        // moves the child's anchor
  ExpectNear(r.Position(), {1100, 450}, "after the parent grew");
  parent->Rect().SetAnchoredPosition({0, 0});
  ExpectNear(r.Position(), {1000, 400}, "after the parent moved");
  SceneObject* other = SceneObject::Create("Other");
  other->Rect().SetSizeDelta({0, 0});
  child->SetParent(other);
  ExpectNear(r.Position(), {0, 0}, "under a new parent");
}

TEST_F(RectTransformTest, SetParentKeepsWorldPlacementOnlyWhenAsked) {
  SceneObject* other = SceneObject::Create("Other");
  other->Rect().SetSizeDelta({400, 400});
  other->Rect().SetAnchoredPosition({-300, 200});
  other->Rect().SetLocalScale(Vector3(0.5f, 0.5f, 1));
  other->Rect().SetLocalRotationZ(30.f);
  RectTransform& r = child->Rect();
  r.SetSizeDelta({50, 50});
  r.SetAnchoredPosition({70, -20});
  Vector2 corners[4];
  r.GetWorldCorners(corners);
  r.SetParent(other, true);
  Vector2 after[4];
  r.GetWorldCorners(after);
  for (int i = 0; i < 4; ++i) ExpectNear(after[i], corners[i], "corner kept");

  SceneObject* third = SceneObject::Create("Third", parent);
  third->Rect().SetSizeDelta({50, 50});
  third->Rect().SetAnchoredPosition({70, -20});
  third->Rect().SetParent(other, false);
  EXPECT_EQ(third->Rect().AnchoredPosition(), Vector2(70, -20));
  EXPECT_EQ(third->Rect().LocalScale(), Vector3(1, 1, 1));
}

TEST_F(RectTransformTest, SetPositionPlacesThePivotUnderAScaledParent) {
  parent->Rect().SetLocalScale(Vector3(2, 4, 1));
  RectTransform& r = child->Rect();
  r.SetAnchors({0, 0}, {0, 0});
  r.SetPosition({300, 250});
  ExpectNear(r.Position(), {300, 250}, "pivot");
  // Anchor point at the parent's lower-left (-500, -400); (200, 200) world = (100, 50) local.
  ExpectNear(r.AnchoredPosition(), {600, 450}, "anchored");
}

}  // namespace
