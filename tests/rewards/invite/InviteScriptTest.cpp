// The invite code taken from the settings, played through the real program against the
// desktop host stand-in, from the start scene on.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

TEST(InviteScript, ACodeFromTheSettingsStartsOverInCashMode) {
  TempDir dir;
  const std::string command =
      ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") + " --headless --window 1080x1920 --content " +
      ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") + " --data-dir " + ShellQuote(dir.File("data")) +
      " --script " +
      ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/tests/rewards/invite/scripts/code-from-settings.txt") +
      " 2>" + ShellQuote(dir.File("stderr")) + " >/dev/null";
  const int code = RunShell(command).exitCode;
  EXPECT_EQ(code, 0) << Engine::Files::ReadAll(dir.File("stderr")).value_or("");
}

}  // namespace
