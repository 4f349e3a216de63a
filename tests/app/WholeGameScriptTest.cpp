// The whole game from a fresh install, played through the real program by automation
// scripts against the desktop host stand-in: start scene, loading, the level map, levels and
// every screen that follows them, and starts over the same player data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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
    const std::string command = "cd " + ShellQuote(dir.Path()) + " && " +
                                ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") +
                                " --headless --window 1080x1920 --content " +
                                ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") + " --data-dir " +
                                ShellQuote(dir.File("data")) + extraArgs + " --script " +
                                ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/tests/app/scripts/" + script) +
                                " 2>" + ShellQuote(dir.File("stderr")) + " >/dev/null";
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

  // The board's top-right cell and the tray; the hint on the other cells pulses, so its
  // light differs from one picture to the next.
  PngProbe before(dir.File("before-move.png"));
  PngProbe left(dir.File("left.png"));
  PngProbe found(dir.File("found.png"));
  ASSERT_TRUE(before.Ok() && left.Ok() && found.Ok());
  struct Box {
    int x0, y0, x1, y1;
  };
  for (const Box& box : {Box{545, 1120, 734, 1307}, Box{0, 226, 1080, 648}}) {
    // The moved square shows in both boxes, so they tell a lost move from a kept one.
    EXPECT_GT(left.CountDifferent(before, box.x0, box.y0, box.x1, box.y1), 1000) << box.y0;
    EXPECT_EQ(found.CountDifferent(left, box.x0, box.y0, box.x1, box.y1), 0) << box.y0;
  }
  PngProbe::Keep(dir.File("found.png"), "restart-mid-level.png");
}

TEST_F(WholeGameScript, AFreshInstallInCoinModePlaysTenLevels) {
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("coin-mode.json"),
                                         R"({"box": {"switch": "0"}, "invite": {"switch": "0"}})"));
  ASSERT_EQ(Play("coin-ten-levels.txt", " --host-config " + ShellQuote(dir.File("coin-mode.json"))), 0)
      << lastError;
  const std::string log = Engine::Files::ReadAll(dir.File("data/quillet.log")).value_or("");
  EXPECT_EQ(log.find("[E]"), std::string::npos) << log;
}

TEST_F(WholeGameScript, AFreshInstallInCashModePlaysThirtyLevelsWithEveryReward) {
  // A fixed seed makes the host's draws, and so the amounts the script checks, the same
  // on every run.
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("cash-mode.json"), R"({"seed": 7})"));
  ASSERT_EQ(Play("cash-thirty-levels.txt", " --host-config " + ShellQuote(dir.File("cash-mode.json"))), 0)
      << lastError;

  // Every finished level reported once, in the order played.
  std::vector<std::string> funnel;
  std::istringstream analytics(Engine::Files::ReadAll(dir.File("data/analytics.jsonl")).value_or(""));
  for (std::string line; std::getline(analytics, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(event.is_discarded()) << line;
    const auto& args = event["args"];
    if (args.is_array() && args.size() > 2 && args[0] == "puzzle_level_funnel") funnel.push_back(args[2]);
  }
  std::vector<std::string> levels;
  for (int level = 1; level <= 30; ++level) levels.push_back(std::to_string(level));
  EXPECT_EQ(funnel, levels);

  // The script saw the bar show $16.11 and 921 points: the host's account holds the same.
  const auto account = nlohmann::json::parse(
      Engine::Files::ReadAll(dir.File("data/devhost-account.json")).value_or(""), nullptr, false);
  ASSERT_TRUE(account.is_object());
  EXPECT_EQ(account.value("cash", ""), "16.11");
  EXPECT_EQ(account.value("point", -1), 921);
}

}  // namespace
