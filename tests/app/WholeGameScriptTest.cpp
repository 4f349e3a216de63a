// The whole game from a fresh install, played through the real program by automation
// scripts against the desktop host stand-in: start scene, loading, the level map, levels and
// every screen that follows them, and starts over the same player data.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "support/PngProbe.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

class WholeGameScript : public ::testing::Test {
 protected:
  // Runs one script from tests/app/scripts in the temp folder (screenshots land there), on
  // the player data in data/; returns the exit code, with stderr for the failure message.
  int Play(const std::string& script, const std::string& extraArgs = "") {
    const std::string command =
        "cd " + ShellQuote(dir.Path()) + " && " + ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") +
        " --headless --window 1080x1920 --content " + ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") +
        " --data-dir " + ShellQuote(dir.File("data")) + extraArgs + " --script " +
        ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/tests/app/scripts/" + script) + " 2>" +
        ShellQuote(dir.File("stderr")) + " >/dev/null";
    const int code = RunShell(command).exitCode;
    lastError = Engine::Files::ReadAll(dir.File("stderr")).value_or("");
    return code;
  }

  TempDir dir;
  std::string lastError;
};

TEST_F(WholeGameScript, ARestartInTheMiddleOfALevelFindsItAsItWasLeft) {
  ASSERT_EQ(Play("mid-level-leave.txt"), 0) << lastError;
  ASSERT_EQ(Play("mid-level-return.txt"), 0) << lastError;

  // The board and the tray, below the top bar and the buttons, above the banner.
  PngProbe before(dir.File("before-move.png"));
  PngProbe left(dir.File("left.png"));
  PngProbe found(dir.File("found.png"));
  ASSERT_TRUE(before.Ok() && left.Ok() && found.Ok());
  const int x1 = left.Width();
  const int y0 = 250;
  const int y1 = 1400;
  // The moved square shows on both pictures, so they can tell a lost move from a kept one.
  EXPECT_GT(left.CountDifferent(before, 0, y0, x1, y1), 1000);
  EXPECT_EQ(found.CountDifferent(left, 0, y0, x1, y1), 0);
  PngProbe::Keep(dir.File("found.png"), "restart-mid-level.png");
}

TEST_F(WholeGameScript, AFreshInstallInCoinModePlaysTenLevels) {
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("coin-mode.json"),
                                         R"({"box": {"switch": "0"}, "invite": {"switch": "0"}})"));
  ASSERT_EQ(Play("coin-ten-levels.txt", " --host-config " + ShellQuote(dir.File("coin-mode.json"))), 0) << lastError;
  const std::string log = Engine::Files::ReadAll(dir.File("data/quillet.log")).value_or("");
  EXPECT_EQ(log.find("[E]"), std::string::npos) << log;
}

}  // namespace
