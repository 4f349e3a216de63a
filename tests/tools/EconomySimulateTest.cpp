// tessera-tool economy simulate: the simulated player's levels pay what the game's rules
// and the host's rows say, every payment adds up to the host's account, the same seed
// plays the same run, and bad arguments or profiles are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunTool.h"

namespace {

using nlohmann::json;

struct SimulatedRun {
  ToolRun run;
  std::vector<json> levels;
  json summary, account;
};

std::int64_t SimCents(const json& text) {
  const std::string s = text.get<std::string>();
  const auto dot = s.find('.');
  return std::stoll(s.substr(0, dot)) * 100 + std::stoll(s.substr(dot + 1));
}

SimulatedRun RunSimulation(const TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args = {"economy", "simulate", "--out", dir.Path()};
  args.insert(args.end(), extra.begin(), extra.end());
  SimulatedRun sim;
  sim.run = RunTool(args);
  if (sim.run.exitCode != 0) return sim;
  std::ifstream lines(dir.File("levels.jsonl"));
  for (std::string line; std::getline(lines, line);) sim.levels.push_back(json::parse(line));
  sim.summary = json::parse(Engine::Files::ReadAll(dir.File("summary.json")).value_or("null"));
  sim.account = json::parse(Engine::Files::ReadAll(dir.File("devhost-account.json")).value_or("null"));
  return sim;
}

TEST(EconomySimulateTest, LevelsPayByTheRowsAndAddUpToTheHostsAccount) {
  TempDir dir;
  const SimulatedRun sim = RunSimulation(dir, {"--levels", "60", "--seed", "3"});
  ASSERT_EQ(sim.run.exitCode, 0) << sim.run.err;
  ASSERT_FALSE(sim.levels.empty());

  std::int64_t cash = 0, points = 0;
  int newLevels = 0;
  for (const json& level : sim.levels) {
    const int n = level["level"];
    const bool replay = level["replay"];
    cash += SimCents(level["cash"]);
    points += level["points"].get<std::int64_t>();
    newLevels += !replay;
    SCOPED_TRACE("level " + std::to_string(n) + (replay ? " (replay)" : ""));
    // A claimed daily prize pays on top of the level's own.
    const bool claimed = level["tasks"] != 0;
    if (replay) {
      EXPECT_EQ(level["real"], -1);
      if (!claimed) {
        EXPECT_EQ(level["cash"], "0.00");
      }
      continue;
    }
    // Up to level 100 odd levels promise cash, even ones points; the first cash row is
    // the welcome row, drawn from 0.60 to 1.00, and a point level pays 20 to 40 points.
    EXPECT_EQ(level["hint"], n % 2 == 1 ? 0 : 1);
    if (n == 1 && !claimed) {
      EXPECT_EQ(level["group"], 101);
      EXPECT_GE(SimCents(level["cash"]), 60);
      EXPECT_LE(SimCents(level["cash"]), 100);
    }
    if (level["real"] == 1 && !level["bonus"] && level["chests"] == 0 && !claimed) {
      EXPECT_GE(level["points"], 20);
      EXPECT_LE(level["points"], 40);
    }
  }
  EXPECT_EQ(newLevels, 60);
  // The host is the authority: what the levels were paid is what its account holds.
  EXPECT_EQ(SimCents(sim.account["cash"]), cash);
  EXPECT_EQ(sim.account["point"].get<std::int64_t>(), points);
  EXPECT_EQ(SimCents(sim.summary["totals"]["cash"]), cash);
  // The welcome row's 15 draws do not outlast 30 cash levels: the summary names the level.
  bool checked = false;
  for (const json& group : sim.summary["groups"]) {
    if (group["group"] != 101) continue;
    checked = true;
    EXPECT_FALSE(group["ran_out_at_level"].is_null());
  }
  EXPECT_TRUE(checked);
}

TEST(EconomySimulateTest, TheSameSeedPlaysTheSameRun) {
  TempDir a, b;
  const SimulatedRun first = RunSimulation(a, {"--levels", "50", "--seed", "9"});
  const SimulatedRun second = RunSimulation(b, {"--levels", "50", "--seed", "9"});
  ASSERT_EQ(first.run.exitCode, 0) << first.run.err;
  ASSERT_EQ(second.run.exitCode, 0) << second.run.err;
  EXPECT_EQ(Engine::Files::ReadAll(a.File("levels.jsonl")), Engine::Files::ReadAll(b.File("levels.jsonl")));
  EXPECT_EQ(first.account["groups"], second.account["groups"]);
}

TEST(EconomySimulateTest, WithoutCashModeLevelsAndDailyPrizesPayCoinsOnly) {
  // Every level pays 5 coins. Claimed, the level tasks pay 5 more at levels 3, 5 and 10,
  // and the bar's first node (open after the second claim) 5 at level 5; without a
  // video the video tasks never finish.
  const struct {
    const char* claimTasks;
    std::map<int, int> extraCoins;  // level -> coins on top of the level's 5
  } cases[] = {{"0", {}}, {"1", {{3, 5}, {5, 10}, {10, 5}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("claim_tasks ") + c.claimTasks);
    TempDir dir;
    std::ofstream(dir.File("profile.json"))
        << R"({"cash_mode": false, "replay": 0, "watch_video": 0, "claim_tasks": )" << c.claimTasks << "}";
    const SimulatedRun sim = RunSimulation(dir, {"--levels", "12", "--profile", dir.File("profile.json")});
    ASSERT_EQ(sim.run.exitCode, 0) << sim.run.err;
    ASSERT_EQ(sim.levels.size(), 12u);
    for (const json& level : sim.levels) {
      const auto extra = c.extraCoins.find(level["level"].get<int>());
      EXPECT_EQ(level["real"], 2) << level.dump();
      EXPECT_EQ(level["coins"], 5 + (extra == c.extraCoins.end() ? 0 : extra->second)) << level.dump();
      EXPECT_EQ(level["cash"], "0.00") << level.dump();
      EXPECT_EQ(level["points"], 0) << level.dump();
    }
    EXPECT_EQ(sim.account["cash"], "0.00");
  }
}

TEST(EconomySimulateTest, BadArgumentsAndProfilesAreRefused) {
  TempDir dir;
  const struct {
    std::vector<std::string> args;
    const char* profile;  // written to profile.json and passed when not null
    int exitCode;
    const char* message;
  } cases[] = {
      {{}, nullptr, 2, "--levels wants"},
      {{"--levels", "0"}, nullptr, 2, "--levels wants"},
      {{"--levels", "5", "--seed", "x"}, nullptr, 2, "--seed wants"},
      {{"--levels", "5"}, R"({"watch_video": 1.5})", 1, "\"watch_video\" wants a chance from 0 to 1"},
      {{"--levels", "5"}, R"({"key_video": -0.1})", 1, "\"key_video\" wants a chance from 0 to 1"},
      {{"--levels", "5"}, R"({"levels_per_day": "many"})", 1, "\"levels_per_day\" wants a whole number"},
      {{"--levels", "5"}, R"({"bonus": 1})", 1, "unknown key \"bonus\""},
      {{"--levels", "5"}, "[1]", 1, "not a JSON object"},
      {{"--levels", "5", "--host-config", "/nonexistent/devhost.json"}, nullptr, 1, "no host settings file"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"economy", "simulate", "--out", dir.File("out")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (c.profile) {
      std::ofstream(dir.File("profile.json")) << c.profile;
      args.insert(args.end(), {"--profile", dir.File("profile.json")});
    }
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
