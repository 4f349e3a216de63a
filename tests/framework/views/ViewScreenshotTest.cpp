// Headless pictures of the view system at work: a dialog over a full screen with the
// shading mask between them, and reward icons in mid-flight. Set
// QUILLET_SCREENSHOT_DIR to keep the pictures (docs/screenshots holds the last ones).
#include <gtest/gtest.h>

#include "TestViews.h"
#include "framework/views/UIMgr.h"
#include "support/PngProbe.h"
#include "support/ViewHarness.h"

namespace Tessera {
namespace {

class SampleScreen : public TestViews::Recorded<FullView> {};
class SampleDialog : public TestViews::Recorded<Dialog> {};

class ViewScreenshotTest : public ViewHarness {
 protected:
  // keep: one of the pictures worth keeping (the others are only compared against).
  std::string Shot(const std::string& name, bool keep = true) {
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(Screenshot(file));
    if (keep) PngProbe::Keep(file, name);
    return file;
  }
  TempDir m_dir;
};

TEST_F(ViewScreenshotTest, DialogOverAFullScreenWithTheMaskBetween) {
  UIMgr::GetView<SampleScreen>()->Open();
  Step(2);
  PngProbe before(Shot("full-view.png", false));
  UIMgr::GetView<SampleDialog>()->Open();
  Wait(0.5);
  PngProbe after(Shot("dialog-over-view.png"));
  ASSERT_TRUE(before.Ok() && after.Ok());
  // Around the frame the screen is shaded; the frame itself is the white panel.
  const Rgb plain = before.At(60, 1700), shaded = after.At(60, 1700);
  EXPECT_LT(shaded.Luma(), plain.Luma() * 3 / 4);
  EXPECT_GT(after.At(540, 1000).Luma(), 200);
}

TEST_F(ViewScreenshotTest, RewardIconsInMidFlight) {
  UIMgr::GetView<SampleScreen>()->Open();
  Step(2);
  PngProbe still(Shot("fly-before.png", false));
  Engine::SceneObject* panel = UIMgr::GetView<SampleScreen>()->Find("Panel");
  // From the board's middle to the coin and gem counters at the top.
  UIMgr::TokenAnim(panel, {0.f, -250.f}, {-405.f, 605.f}, 8);
  UIMgr::GemsAnim(panel, {0.f, -250.f}, {435.f, 605.f}, 5);
  Wait(0.6);
  PngProbe flying(Shot("fly-mid-flight.png"));
  ASSERT_TRUE(still.Ok() && flying.Ok());
  // Icons are spread along both paths.
  EXPECT_GT(flying.CountDifferent(still, 100, 900, 540, 1500), 4000);
  EXPECT_GT(flying.CountDifferent(still, 540, 900, 980, 1500), 4000);
}

}  // namespace
}  // namespace Tessera
