// A character from the fallback font typed into an input field of the real program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

TEST(FontScript, ACheckMarkTypedIntoAnInputFieldShows) {
  TempDir dir;
  // The program runs inside the temporary folder, so a picture saved under a relative name lands
  // where the test looks for it. Errors go to a file there, and ordinary output is dropped.
  const std::string command =
      "cd " + ShellQuote(dir.Path()) + " && " + ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") +
      " --headless --window 1080x1920 --content " + ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") +
      " --data-dir " + ShellQuote(dir.File("data")) + " --scene Gallery --script " +
      ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/tests/engine/render/scripts/fallback-input.txt") + " 2>" +
      ShellQuote(dir.File("stderr")) + " >/dev/null";
  const int code = RunShell(command).exitCode;
  // An unreadable log becomes an empty string, so the exit code is still checked and reported.
  const std::string log = Engine::Files::ReadAll(dir.File("stderr")).value_or("");
  EXPECT_EQ(code, 0) << log;
  EXPECT_TRUE(std::filesystem::exists(dir.File("input-check.png")));
  // Missing fallbacks are logged with these words, so finding them means the chain did not open
  // whole.
  EXPECT_EQ(log.find("fallback font"), std::string::npos) << "the bundled fallback opens: " << log;
}

}  // namespace
