// Canvases on the screen: the scaler's rule, screen-to-local conversion with and
// without a camera, and which graphic the pointer hits.
#include <gtest/gtest.h>

#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/Image.h"
#include "engine/gui/Mask.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Screen.h"
#include "engine/gui/UiSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

// Compares each axis within 0.01, which leaves room for float rounding in the transforms.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
}

// The logarithms of the two size ratios are blended, then raised back to a scale. For 2160x1920 at
// match 0.5 the ratios are 2 and 1, giving 2^0.5, about 1.414, where a plain average would give
// 1.5. At match 1 the width drops out: 2400 / 1920 is 1.25.
TEST(CanvasScalerTest, MatchBlendsWidthAndHeightInLogSpace) {
  struct Case {
    Vector2 screen;
    float match;
    float expected;
  } cases[] = {
      {{1080, 1920}, 0.f, 1.f},
      {{540, 960}, 1.f, 0.5f},
      {{1080, 2400}, 0.f, 1.f},
      {{1080, 2400}, 1.f, 1.25f},
      {{2160, 1920}, 0.5f, std::sqrt(2.f)},  // 2^(0.5*1 + 0.5*0)
      {{720, 1280}, 0.f, 2.f / 3.f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(CanvasScaler::ScaleFor(c.screen, {1080, 1920}, c.match), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

class CanvasTest : public UiHarness {};

TEST_F(CanvasTest, RootCanvasCoversTheScreenInReferenceUnits) {
  Screen::SetSize(540, 1080);  // narrower than 9:16; match width gives scale 0.5
  Canvas* canvas = MakeCanvas("UI");
  canvas->UpdateRootRect();
  const RectF r = canvas->Rect().GetRect();
  EXPECT_FLOAT_EQ(r.width, 1080.f);
  EXPECT_FLOAT_EQ(r.height, 2160.f);
  SceneObject* corner = MakeRect("Corner", canvas->Owner(), {100, 100});
  corner->Rect().SetAnchors({1, 1}, {1, 1});
  // With pivot and anchors both at the top right, the cell hangs inward from the screen corner.
  // Its 100 units are 50 pixels at scale 0.5, so its centre lies 25 pixels in from each edge.
  corner->Rect().SetPivot({1, 1});
  ExpectNear(CenterOf(corner), {540 - 25, 1080 - 25}, "top-right corner cell");
}

TEST_F(CanvasTest, ScreenPointToLocalRoundTripsWithAndWithoutCamera) {
  SceneObject* camObject = SceneObject::Create("UICamera");
  auto* cam = camObject->AddComponent<Camera>();
  // An off-centre camera keeps world units and pixels well apart: 1920 pixels over 10 units is 192
  // pixels per unit, so a conversion that skipped the camera would show.
  cam->position = {300, -200};
  cam->orthographicSize = 5.f;  // 10 world units from bottom to top

  for (bool withCamera : {false, true}) {
    Canvas* canvas = MakeCanvas(withCamera ? "CameraCanvas" : "Overlay");
    if (withCamera) {
      canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(cam);
    }
    canvas->UpdateRootRect();
    SceneObject* panel = MakeRect("Panel", canvas->Owner(), {400, 300}, {-200, 350});
    // A corner pivot, a rotation and an uneven scale together make the conversion undo each part
    // of the transform; a centred, upright panel would hide a mistake in any of them.
    panel->Rect().SetPivot({0, 1});
    panel->Rect().SetLocalRotationZ(20.f);
    panel->Rect().SetLocalScale(Vector3(1.5f, 0.75f, 1));
    const Camera* used = Canvas::GetCanvasCamera(panel);
    EXPECT_EQ(used, withCamera ? cam : nullptr);
    // The same layout gives the same screen picture either way.
    Vector2 local(123, -45);
    Vector2 screen = RectUtility::WorldToScreenPoint(used, panel->Rect().TransformPoint(local));
    Vector2 back;
    ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(panel->Rect(), screen, used, back));
    ExpectNear(back, local, withCamera ? "camera round trip" : "overlay round trip");
    // The panel's pivot: canvas centre (540, 960) plus (-200, 350) screen pixels.
    ExpectNear(RectUtility::WorldToScreenPoint(used, panel->Rect().Position()), {340, 1310},
               "pivot on screen");
    // From the top-left pivot the panel spans 0 to 400 across and -300 to 0 down, so (123, -45)
    // lies inside. The next point is 5 pixels left of and above that corner, and the 20 degree
    // turn still leaves it outside.
    EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(panel->Rect(), screen, used));
    EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(panel->Rect(), {340 - 5, 1310 + 5}, used));
    // Using the wrong camera gives a different point, so callers must pass the right one.
    if (withCamera) {
      // The call still returns true with the wrong camera, so its result does not reveal the
      // mistake; the point is simply off.
      ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(panel->Rect(), screen, nullptr, back));
      EXPECT_GT((back - local).Length(), 1.f);
    }
  }
}

// A zero x scale squeezes the rectangle to a line, and no inverse exists to map a screen point
// back. Both functions report false, even for the screen centre where the rectangle sits.
TEST_F(CanvasTest, FlattenedRectangleRefusesConversion) {
  Canvas* canvas = MakeCanvas("UI");
  SceneObject* flat = MakeRect("Flat", canvas->Owner(), {100, 100});
  flat->Rect().SetLocalScale(Vector3(0, 1, 1));
  Vector2 local;
  EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRectangle(flat->Rect(), {540, 960}, nullptr, local));
  EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(flat->Rect(), {540, 960}, nullptr));
}

class RaycastTest : public UiHarness {
 protected:
  // The Image is what makes the object a target; a bare MakeRect object, such as the panels below,
  // lets the pointer through.
  SceneObject* AddImage(const std::string& name, SceneObject* parent, Vector2 size, Vector2 pos = {}) {
    SceneObject* o = MakeRect(name, parent, size, pos);
    o->AddComponent<Image>();
    return o;
  }
  // Turns a miss into null, so tests can compare hits and misses in the same way.
  SceneObject* Hit(Vector2 screen) {
    RaycastResult r;
    return UiSystem::Raycast(screen, r) ? r.object : nullptr;
  }
  const Vector2 centre{540, 960};
};

TEST_F(RaycastTest, TopmostTargetWinsBySiblingOrderAndCanvasOrder) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  SceneObject* back = AddImage("Back", low->Owner(), {600, 600});
  SceneObject* front = AddImage("Front", low->Owner(), {300, 300});
  EXPECT_EQ(Hit(centre), front);
  // Front becomes the earlier sibling, so the larger Back now covers it completely.
  front->SetAsFirstSibling();
  EXPECT_EQ(Hit(centre), back);
  // A canvas with a higher sorting order is above whatever the hierarchy says.
  SceneObject* top = AddImage("Top", high->Owner(), {100, 100});
  EXPECT_EQ(Hit(centre), top);
  // At -1 the whole canvas drops below the one at 0, taking Top beneath Back.
  high->SetSortingOrder(-1);
  EXPECT_EQ(Hit(centre), back);
  // Outside everything: nothing.
  EXPECT_EQ(Hit({10, 10}), nullptr);
}

// Each step restores what it changed, so the next starts with Button on top again and a different
// result has one cause.
TEST_F(RaycastTest, SkipsInactiveNonTargetsPassThroughGroupsAndMaskedPoints) {
  Canvas* canvas = MakeCanvas("UI");
  SceneObject* back = AddImage("Back", canvas->Owner(), {800, 800});
  SceneObject* panel = MakeRect("Panel", canvas->Owner(), {400, 400});
  SceneObject* button = AddImage("Button", panel, {200, 200});
  EXPECT_EQ(Hit(centre), button);

  button->SetActive(false);
  EXPECT_EQ(Hit(centre), back);
  button->SetActive(true);

  button->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(Hit(centre), back);
  button->GetComponent<Image>()->SetRaycastTarget(true);

  auto* group = panel->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(Hit(centre), back) << "a group that does not block lets the pointer through";
  group->blocksRaycasts = true;
  group->interactable = false;
  EXPECT_EQ(Hit(centre), button) << "non-interactable still blocks";
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(button));

  // A child sticking out of a masked panel is hit only inside the mask.
  SceneObject* wide = AddImage("Wide", panel, {1000, 50}, {0, 150});
  // The mask clips to the panel, x from 340 to 740 and y from 760 to 1160. Wide reaches from 40 to
  // 1040, so x 840 is on Wide but outside the mask, and Back, which ends at 940, takes the hit.
  panel->AddComponent<Mask>();
  EXPECT_EQ(Hit({540, 960 + 150}), wide);
  EXPECT_EQ(Hit({540 + 300, 960 + 150}), back);
}

TEST_F(RaycastTest, OverrideSortingCanvasIsItsOwnLayer) {
  Canvas* root = MakeCanvas("UI", 0);
  SceneObject* popup = MakeRect("Popup", root->Owner(), {300, 300});
  auto* nested = popup->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  SceneObject* inPopup = AddImage("InPopup", popup, {300, 300});
  SceneObject* later = AddImage("Later", root->Owner(), {600, 600});
  EXPECT_EQ(Hit(centre), inPopup) << "drawn above later siblings by its own order";
  // Without the override the nested canvas falls back to hierarchy order, where Later follows
  // Popup and covers it. Its order of 10 no longer counts, yet it remains the nearest canvas of
  // InPopup.
  nested->SetOverrideSorting(false);
  EXPECT_EQ(Hit(centre), later);
  EXPECT_EQ(Canvas::GetCanvas(inPopup), nested);
  EXPECT_EQ(nested->RootCanvas(), root);
}

}  // namespace
