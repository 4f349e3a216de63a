/*
 * Checks how a rectangle finds its canvas and camera, and how a point is carried from one
 * rectangle's local space to another's. Two of the tests first call Build(), which fills the
 * fixture's pointers for the chosen render mode, and compare the conversion with a direct inverse
 * transform of the world position. The last test uses an object outside any canvas.
 */
#include <gtest/gtest.h>

#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasScaler.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Screen.h"
#include "framework/save/Utilities.h"
#include "support/EngineFixture.h"

namespace Tessera {
namespace {
using namespace Engine;

class UtilitiesCanvasTest : public EngineFixture {
 protected:
  // A canvas with a board and a tray rectangle at different places, scales and pivots.
  void Build(RenderMode mode) {
    Screen::SetSize(540, 960);
    canvasObject = SceneObject::Create("Canvas");
    // An overlay canvas gets no camera, so the pointer stays null and the assignment further down
    // is skipped.
    if (mode != RenderMode::ScreenSpaceOverlay) {
      SceneObject* camObject = SceneObject::Create("UICamera");
      camera = camObject->AddComponent<Camera>();
    }
    canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(mode);
    if (camera) canvas->SetWorldCamera(camera);
    canvasObject->AddComponent<CanvasScaler>();
    board = SceneObject::Create("Board", canvasObject);
    board->Rect().SetAnchoredPosition({-200.f, 300.f});
    board->Rect().SetPivot({0.2f, 0.9f});
    // The scale halves the piece's offset: (120, -80) in the board counts as (60, -40) in the
    // canvas.
    board->Rect().SetLocalScale(0.5f);
    piece = SceneObject::Create("Piece", board);
    piece->Rect().SetAnchoredPosition({120.f, -80.f});
    tray = SceneObject::Create("Tray", canvasObject);
    tray->Rect().SetAnchoredPosition({150.f, -600.f});
    tray->Rect().SetPivot({0.f, 1.f});
    // Different factors per axis expose a mix-up of x and y: 30 canvas units are 15 tray units
    // across but 20 down.
    tray->Rect().SetLocalScale(Vector3{2.f, 1.5f, 1.f});
    // Gives the canvas scaler a frame to act before a test reads positions.
    Frames(1);
  }
  // The scene owns these objects; the pointers are null until Build() has run.
  SceneObject* canvasObject = nullptr;
  SceneObject *board = nullptr, *piece = nullptr, *tray = nullptr;
  Canvas* canvas = nullptr;
  Camera* camera = nullptr;
};

TEST_F(UtilitiesCanvasTest, OverlayCanvasHasNoCameraAndPointsMoveBetweenRectangles) {
  Build(RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(Utilities::GetCanvas(piece->Rect()), canvas);
  EXPECT_EQ(Utilities::GetCanvasCamera(piece->Rect()), nullptr);
  Vector2 inTray = Utilities::SwitchToRectTransform(piece->Rect(), tray->Rect(), nullptr);
  Vector2 expected;
  // Stops the test if the transform cannot be inverted, since the expected point would then mean
  // nothing.
  ASSERT_TRUE(tray->Rect().InverseTransformPoint(piece->Rect().Position(), expected));
  EXPECT_NEAR(inTray.x, expected.x, 1e-3f);
  EXPECT_NEAR(inTray.y, expected.y, 1e-3f);
  // Back again lands on the piece's own place in the board.
  // A marker anchored at the tray's pivot and placed there.
  SceneObject* marker = SceneObject::Create("Marker", tray);
  // With both anchors on the tray's pivot, (0, 1), the anchored position equals the local
  // position. Other anchors would add the distance between anchor and pivot and put the marker
  // elsewhere.
  marker->Rect().SetAnchors({0.f, 1.f}, {0.f, 1.f});
  marker->Rect().SetAnchoredPosition(inTray);
  Vector2 back = Utilities::SwitchToRectTransform(marker->Rect(), board->Rect(), nullptr);
  // Compared with the local position, not the anchored one, because the result is measured from
  // the board's pivot, which is off centre. The tolerance is wider as rounding from two
  // conversions adds up.
  EXPECT_NEAR(back.x, piece->Rect().LocalPosition().x, 1e-2f);
  EXPECT_NEAR(back.y, piece->Rect().LocalPosition().y, 1e-2f);
}

TEST_F(UtilitiesCanvasTest, CameraCanvasGoesThroughItsCamera) {
  Build(RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(Utilities::GetCanvasCamera(piece->Rect()), camera);
  // Passing the camera must lead to the same tray point as the direct transform, so the trip
  // through the screen may cost no more than rounding.
  Vector2 inTray = Utilities::SwitchToRectTransform(piece->Rect(), tray->Rect(), camera);
  Vector2 expected;
  ASSERT_TRUE(tray->Rect().InverseTransformPoint(piece->Rect().Position(), expected));
  EXPECT_NEAR(inTray.x, expected.x, 1e-2f);
  EXPECT_NEAR(inTray.y, expected.y, 1e-2f);
}

TEST_F(UtilitiesCanvasTest, NoCanvasAboveMeansNone) {
  SceneObject* loose = SceneObject::Create("Loose");
  EXPECT_EQ(Utilities::GetCanvas(loose->Rect()), nullptr);
  EXPECT_EQ(Utilities::GetCanvasCamera(loose->Rect()), nullptr);
}

}  // namespace
}  // namespace Tessera
