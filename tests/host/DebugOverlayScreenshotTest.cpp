// A headless picture of what the host's logging switch adds for testers: the red
// frame-rate label in the top-left corner and the log console along the bottom.
// Set QUILLET_SCREENSHOT_DIR to keep it (docs/screenshots holds the last one).
#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "framework/views/TestViews.h"
#include "support/PngProbe.h"

namespace {

class DebugOverlayScreenshotTest : public BridgeFixture {};

TEST_F(DebugOverlayScreenshotTest, FrameRateAndLogConsoleOverAScreen) {
  Tessera::UIMgr::GetView<Tessera::TestViews::FullA>()->Open();
  Frames(2, 1.0 / 60.0);
  TempDir dir;
  const std::string plainFile = dir.File("plain.png");
  ASSERT_TRUE(Screenshot(plainFile));

  FakeHost::Post("StageLog", "1");
  Step();
  for (int i = 0; i < 14; ++i) Engine::Log::Info(Engine::Log::Format("[Tester] line ", i, " of the console"));
  Frames(40, 1.0 / 60.0);
  const std::string file = dir.File("debug-overlays.png");
  ASSERT_TRUE(Screenshot(file));
  PngProbe::Keep(file, "debug-overlays.png");

  PngProbe plain(plainFile), shot(file);
  ASSERT_TRUE(plain.Ok() && shot.Ok());
  const int h = shot.Height();
  // Red text in the top-left corner.
  int red = 0;
  for (int y = h - 60; y < h; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Rgb c = shot.At(x, y);
      red += c.r > 180 && c.g < 80 && c.b < 80 ? 1 : 0;
    }
  }
  EXPECT_GT(red, 50);
  // The console darkens the bottom of the screen and carries light text; the middle is untouched.
  EXPECT_GT(shot.CountDifferent(plain, 0, 0, shot.Width(), 500), shot.Width() * 250);
  EXPECT_EQ(shot.CountDifferent(plain, 0, 700, shot.Width(), h - 300), 0);
}

}  // namespace
