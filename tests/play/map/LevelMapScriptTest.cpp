// The level map played through the real program by an automation script, over the
// map's test bench and the desktop host stand-in.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

TEST(LevelMapScript, ALockedLevelSaysSoAndTheCurrentOneStarts) {
  TempDir dir;
  const std::string command =
      ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") + " --headless --content " +
      ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") + " --data-dir " + ShellQuote(dir.File("data")) +
      " --scene LevelMapLab --script " +
      ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/tests/play/map/scripts/press-levels.txt") + " 2>" +
      ShellQuote(dir.File("stderr")) + " >/dev/null";
  const int code = RunShell(command).exitCode;
  EXPECT_EQ(code, 0) << Engine::Files::ReadAll(dir.File("stderr")).value_or("");
}

}  // namespace
