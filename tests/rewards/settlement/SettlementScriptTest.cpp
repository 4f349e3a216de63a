// The screens after a level played through the real program by automation scripts, on
// their test bench and the desktop host stand-in.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

TEST(SettlementScript, EachScreenPlaysThroughTheRealProgram) {
  for (const char* script : {"settlement-video", "bonus-video", "coin-offer"}) {
    TempDir dir;
    const std::string command =
        ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") + " --headless --content " +
        ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") + " --data-dir " +
        ShellQuote(dir.File("data")) + " --scene SettlementLab --script " +
        ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/tests/rewards/settlement/scripts/" + script + ".txt") +
        " 2>" + ShellQuote(dir.File("stderr")) + " >/dev/null";
    EXPECT_EQ(RunShell(command).exitCode, 0)
        << script << ": " << Engine::Files::ReadAll(dir.File("stderr")).value_or("");
  }
}

}  // namespace
