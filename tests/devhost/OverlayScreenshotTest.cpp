// Screenshots of devhost's banner strip and rewarded video over a level in play (the
// puzzle lab's board), kept in QUILLET_SCREENSHOT_DIR when it is set. Read back: the strip
// sits at the bottom in its colours over the board's screen, the video covers and dims
// the whole screen and shows its countdown.
#include <gtest/gtest.h>

#include "devhost/DevHost.h"
#include "engine/gui/UiSystem.h"
#include "engine/host/HostObject.h"
#include "engine/io/Files.h"
#include "puzzle/LabFixture.h"
#include "support/PngProbe.h"

namespace {

class DevHostScreenshot : public LabFixture {
 protected:
  void TearDown() override {
    DevHost::Host::Stop();
    LabFixture::TearDown();
  }
  void HostCall(const std::string& method, const Engine::HostArgs& args = {}) {
    Engine::HostObject::FindClass(DevHost::HOST_CLASS_NAME)
        ->CallStaticObject("getInstance")
        ->Call(method, args, Engine::HostResultType::Void);
  }
  // keep: also copied to QUILLET_SCREENSHOT_DIR (the docs' pictures).
  std::string Shot(const std::string& name, bool keep = true) {
    const std::string path = data.File(name);
    EXPECT_TRUE(Engine::UiSystem::SaveScreenshot(path));
    if (keep) PngProbe::Keep(path, name);
    return path;
  }
};

bool Near(Rgb c, int r, int g, int b, int tolerance = 20) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST_F(DevHostScreenshot, BannerStripAndVideoOverALevelInPlay) {
  const std::string settings = data.File("host.json");
  Engine::Files::WriteAtomic(settings,
                             R"({"latency_ms": 0, "banner_height": 150, "video": {"seconds": 15}})");
  ASSERT_TRUE(DevHost::Host::Start(settings, data.Path()));
  const auto& shapes = Board().BoardLevel()->Shapes();
  for (std::size_t i = 0; i + 1 < shapes.size() && i < 2; ++i)
    Driver().DragShapeTo(static_cast<int>(i), shapes[i].Anchor());
  Frames(10);
  const PngProbe plain(Shot("game.png", false));
  ASSERT_TRUE(plain.Ok());

  HostCall("SetBannerActiveBridge", {true});
  Frames(2);
  const PngProbe banner(Shot("devhost-banner.png"));
  ASSERT_TRUE(banner.Ok());
  const int w = banner.Width(), h = banner.Height();
  EXPECT_TRUE(Near(banner.At(w / 2, 40), 0x1B, 0x0F, 0x5C)) << "the strip's ground at the bottom";
  EXPECT_TRUE(Near(banner.At(w / 2, 147), 0xFF, 0xF6, 0x03)) << "its yellow top edge";
  // Above the strip the game is untouched.
  EXPECT_EQ(banner.CountDifferent(plain, 0, 160, w, h), 0);

  HostCall("WatchVideoBridge");
  Frames(4 * 60 + 10);  // 11 seconds left
  const PngProbe video(Shot("devhost-video.png"));
  ASSERT_TRUE(video.Ok());
  // The shade dims the corners of the game screen.
  EXPECT_LT(video.At(20, h - 20).Luma(), plain.At(20, h - 20).Luma() / 2 + 8);
  // The countdown's yellow figures are drawn in the middle of the panel's screen.
  int yellow = 0;
  for (int y = h / 2 - 200; y < h / 2 - 30; y += 2) {
    for (int x = w / 2 - 120; x < w / 2 + 120; x += 2)
      yellow += Near(video.At(x, y), 0xFF, 0xF6, 0x03, 40) ? 1 : 0;
  }
  EXPECT_GT(yellow, 100) << "countdown figures";
}

}  // namespace
