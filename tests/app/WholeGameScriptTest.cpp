// The whole game from a fresh install, played through the real program by automation
// scripts against the desktop host stand-in: start scene, loading, the level map, levels and
// every screen that follows them, and starts over the same player data.
#include <gtest/gtest.h>

#include <ctime>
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

// The host's draws, payment by payment: group, answer, kind and amount, in order.
std::vector<std::string> PaidDraws(const std::string& file) {
  std::vector<std::string> draws;
  std::istringstream lines(Engine::Files::ReadAll(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const auto draw = nlohmann::json::parse(line, nullptr, false);
    if (draw.is_discarded()) return {"not JSON: " + line};
    draws.push_back(std::to_string(draw.value("group", 0)) + " " +
                    std::to_string(draw.value("errorCode", 0)) + " kind " +
                    std::to_string(draw.value("reward_type", -9)) + " " + draw.value("content", ""));
  }
  return draws;
}

nlohmann::json HostAccount(const std::string& file) {
  const auto account = nlohmann::json::parse(Engine::Files::ReadAll(file).value_or(""), nullptr, false);
  return account.is_object() ? account : nlohmann::json::object();
}

// Seconds to add to the clock so that the host's day starts at 10:00 today, as the economy
// simulator's does: a run near midnight stays in one day.
std::int64_t OffsetToTenToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return 10 * 3600 - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

TEST_F(WholeGameScript, AFreshInstallInCashModePlaysThirtyLevelsAsTheEconomySimulatorDoes) {
  // A fixed seed makes the host's draws, and so the amounts the script checks, the same
  // on every run.
  ASSERT_TRUE(Engine::Files::WriteAtomic(
      dir.File("cash-mode.json"),
      R"({"seed": 7, "clock_offset_s": )" + std::to_string(OffsetToTenToday()) + "}"));
  ASSERT_EQ(Play("cash-thirty-levels.txt", " --host-config " + ShellQuote(dir.File("cash-mode.json"))), 0)
      << lastError;

  // Every finished level reported once, in the order played.
  std::vector<std::string> funnel;
  nlohmann::json first;
  std::istringstream analytics(Engine::Files::ReadAll(dir.File("data/analytics.jsonl")).value_or(""));
  for (std::string line; std::getline(analytics, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(event.is_discarded()) << line;
    const auto& args = event["args"];
    if (first.is_null()) first = args;
    if (args.is_array() && args.size() > 2 && args[0] == "puzzle_level_funnel") funnel.push_back(args[2]);
  }
  std::vector<std::string> levels;
  for (int level = 1; level <= 30; ++level) levels.push_back(std::to_string(level));
  EXPECT_EQ(funnel, levels);
  // The loading screen reports itself before the clock is synchronised: still day 0.
  EXPECT_EQ(first, nlohmann::json::parse(R"(["puzzle_interface_show", "", "LoadingView", "day 0", ""])"));

  // The script saw the bar show $16.11 and 908 points: the host's account holds the same.
  const nlohmann::json account = HostAccount(dir.File("data/devhost-account.json"));
  EXPECT_EQ(account.value("cash", ""), "16.11");
  EXPECT_EQ(account.value("point", -1), 908);

  // The economy simulator, with the same host settings and seed and the script's choices
  // (no coin video, every bonus by its video, the chests with the keys there are, every
  // daily prize claimed), is paid the same draws in the same order and ends with the same
  // account.
  ASSERT_TRUE(Engine::Files::WriteAtomic(dir.File("choices.json"), R"({
    "levels_per_day": 100, "seconds_per_level": 5, "replay": 0, "cash_mode": true,
    "watch_video": 1, "coin_video": 0, "take_bonus": 1, "key_video": 0, "open_chests": 1, "claim_tasks": 1
  })"));
  const std::string simulate =
      ShellQuote(std::string(QUILLET_BIN_DIR) + "/tessera-tool") +
      " economy simulate --levels 30 --seed 7 --host-config " + ShellQuote(dir.File("cash-mode.json")) +
      " --profile " + ShellQuote(dir.File("choices.json")) + " --out " + ShellQuote(dir.File("sim")) +
      " >/dev/null 2>" + ShellQuote(dir.File("sim-stderr"));
  ASSERT_EQ(RunShell(simulate).exitCode, 0) << Engine::Files::ReadAll(dir.File("sim-stderr")).value_or("");
  const std::vector<std::string> played = PaidDraws(dir.File("data/draws.jsonl"));
  EXPECT_GT(played.size(), 30u);  // a level draw each, and the bonuses, chests and daily prizes
  EXPECT_EQ(PaidDraws(dir.File("sim/draws.jsonl")), played);
  const nlohmann::json simulated = HostAccount(dir.File("sim/devhost-account.json"));
  for (const char* key : {"cash", "point", "groups"}) EXPECT_EQ(simulated[key], account[key]) << key;
}

}  // namespace
