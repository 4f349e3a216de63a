// A first start played through the real program by an automation script, against the
// desktop host stand-in.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "support/PngProbe.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

TEST(StartupScript, AFirstStartFillsTheBarAndEntersTheMainScene) {
  TempDir dir;
  const std::string command =
      "cd " + ShellQuote(dir.Path()) + " && " + ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") +
      " --headless --content " + ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") + " --data-dir " +
      ShellQuote(dir.File("data")) + " --script " +
      ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/tests/play/start/scripts/first-start.txt") + " 2>" +
      ShellQuote(dir.File("stderr")) + " >/dev/null";
  ASSERT_EQ(RunShell(command).exitCode, 0) << Engine::Files::ReadAll(dir.File("stderr")).value_or("");
  const std::string log = Engine::Files::ReadAll(dir.File("data/quillet.log")).value_or("");
  EXPECT_NE(log.find("ServerTime: "), std::string::npos);
  EXPECT_NE(log.find("scene loaded: Main"), std::string::npos);

  // The full bar: yellow up to its right end, at 1080 x 1920 with the bar 380 units up.
  PngProbe shot(dir.File("loading-view.png"));
  ASSERT_TRUE(shot.Ok());
  const Rgb end = shot.At(shot.Width() / 2 + 380, 380);
  EXPECT_GT(end.r, 200);
  EXPECT_GT(end.g, 200);
  EXPECT_LT(end.b, 120);
  PngProbe::Keep(dir.File("loading-view.png"), "loading-view.png");
}

}  // namespace
