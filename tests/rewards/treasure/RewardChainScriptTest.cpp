// The treasure screen and the limited-time dialogs played through the real program by
// automation scripts, over their test bench and the desktop host stand-in.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

TEST(RewardChainScript, ChestsAndTheChallengePlayThroughTheProgram) {
  for (const char* script : {"tests/rewards/treasure/scripts/open-chests.txt",
                             "tests/rewards/limit/scripts/challenge-and-prize.txt"}) {
    TempDir dir;
    const std::string command = ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") +
                                " --headless --content " +
                                ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") + " --data-dir " +
                                ShellQuote(dir.File("data")) + " --scene RewardChainLab --script " +
                                ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/" + script) + " 2>" +
                                ShellQuote(dir.File("stderr")) + " >/dev/null";
    EXPECT_EQ(RunShell(command).exitCode, 0) << script << "\n"
                                             << Engine::Files::ReadAll(dir.File("stderr")).value_or("");
  }
}

}  // namespace
