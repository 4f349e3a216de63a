// The settings and the help screen played through the real program by an automation
// script, over the menus' test bench and the desktop host stand-in; its screenshots are
// kept for the docs.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "support/PngProbe.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

TEST(SettingsScript, BothFormsTheSliderAndTheHelpScreen) {
  TempDir dir;
  const std::string command =
      "cd " + ShellQuote(dir.Path()) + " && " + ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") + " --headless --content " +
      ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") + " --data-dir " + ShellQuote(dir.File("data")) +
      " --scene MenuLab --script " +
      ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/tests/screens/settings/scripts/settings-forms.txt") + " 2>" +
      ShellQuote(dir.File("stderr")) + " >/dev/null";
  const int code = RunShell(command).exitCode;
  ASSERT_EQ(code, 0) << Engine::Files::ReadAll(dir.File("stderr")).value_or("");
  for (const char* name : {"settings-map.png", "settings-level.png", "help.png"}) PngProbe::Keep(dir.File(name), name);
}

}  // namespace
