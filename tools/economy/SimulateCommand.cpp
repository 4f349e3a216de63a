// tessera-tool economy simulate: a simulated player plays levels 1..N through the game's
// own level play and rewards against devhost's server side, and the run is written to DIR
// as levels.jsonl, summary.json, the host's account and record of draws, and PNG plots.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "tools/ToolCommand.h"
#include "tools/economy/EconomySim.h"
#include "tools/economy/SimPlots.h"
#include "tools/economy/SimReport.h"

namespace Tools {
namespace {

constexpr const char* SIMULATE_USAGE =
    "usage: tessera-tool economy simulate --levels N [--host-config FILE] [--profile FILE] [--seed S] [--out DIR]\n";

// Returns 2 so that a caller can print the reason and leave in one statement. Failures after the
// arguments have been accepted return 1.
int SimulateUsage(const std::string& reason) {
  std::fprintf(stderr, "tessera-tool: %s\n%s", reason.c_str(), SIMULATE_USAGE);
  return 2;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps '\n' as it is on Windows too.
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes the buffer, so the test below also sees an error that shows up only when the
  // last bytes are written, such as a full disk.
  out.close();
  if (!out) std::fprintf(stderr, "tessera-tool: cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

}  // namespace

// Checks the arguments, prepares the folder and the log, plays until enough new levels are done,
// then writes the results. Bad flags are found before anything is created on disk.
int RunEconomySimulate(const Args& args) {
  namespace fs = std::filesystem;
  using namespace Economy;
  const auto levels = Engine::Number::ParseInt<int>(FlagValue(args, "--levels"), 1, 10000000);
  if (!levels) return SimulateUsage("--levels wants a whole number from 1 to 10000000");
  SimOptions options;
  const std::string seedText = FlagValue(args, "--seed", "1");
  // The upper bound is 2147483647, the largest signed 32-bit value, although the seed is held
  // unsigned.
  const auto seed = Engine::Number::ParseInt<std::uint32_t>(seedText, 1, std::numeric_limits<std::int32_t>::max());
  if (!seed) return SimulateUsage("--seed wants a whole number from 1");
  options.seed = *seed;
  options.hostConfig = FlagValue(args, "--host-config");
  const std::string profilePath = FlagValue(args, "--profile");
  if (!profilePath.empty()) {
    std::string error;
    const auto text = ReadInputFile(profilePath, &error);
    if (!text) {
      std::fprintf(stderr, "tessera-tool: %s\n", error.c_str());
      return 1;
    }
    // options.profile still holds the defaults here, so a profile file needs to name only what
    // differs.
    if (!ParseProfile(*text, options.profile, &error)) {
      std::fprintf(stderr, "tessera-tool: profile %s: %s\n", profilePath.c_str(), error.c_str());
      return 1;
    }
  }
  const fs::path out = FlagValue(args, "--out", "simulation");
  std::error_code ec;
  fs::create_directories(out, ec);
  // The folder itself is tested, not the result of create_directories, which returns false as well
  // when the folder already exists.
  if (!fs::is_directory(out)) {
    std::fprintf(stderr, "tessera-tool: cannot make the folder %s\n", out.string().c_str());
    return 1;
  }

  // The game's log goes to a file beside the results: a long run logs every draw.
  Engine::Log::SetStderr(false);
  // Clears the log of an earlier run into the same folder; a missing file is no error.
  fs::remove(out / "simulate.log", ec);
  Engine::Log::SetFile((out / "simulate.log").string());
  EconomySim sim;
  std::string error;
  if (!sim.Start(options, &error)) {
    std::fprintf(stderr, "tessera-tool: the simulation cannot start: %s\n", error.c_str());
    return 1;
  }
  std::ofstream lines(out / "levels.jsonl", std::ios::binary);
  SimReport report;
  // Day 0 has to be recorded before the first level takes any draws.
  report.Begin(sim.GroupsLeft());
  const auto started = std::chrono::steady_clock::now();
  int newLevels = 0;
  int day = sim.Day();
  // Only new levels count towards N. Replays come on top, so the run can have more plays than N.
  while (newLevels < *levels) {
    const auto record = sim.PlayNext();
    if (!record) {
      std::fprintf(stderr, "tessera-tool: the host stopped answering at play %zu (see %s)\n", report.Levels().size() + 1,
                   (out / "simulate.log").string().c_str());
      return 1;
    }
    // This record is the first of a new day, so the old day is closed before the record is added.
    // Its draws are already taken, which is why the day's figures come from GroupsLeftAtDayEnd and
    // not from GroupsLeft.
    if (record->day != day) {
      report.EndDay(day, sim.GroupsLeftAtDayEnd());
      day = record->day;
    }
    newLevels += !record->replay;
    const auto left = sim.GroupsLeft();
    report.AddLevel(*record, left);
    lines << SimReport::LevelLine(*record) << '\n';
  }
  // No later record closes the last day, so it is closed here with the current figures.
  report.EndDay(day, sim.GroupsLeft());
  // The time covers playing and writing levels.jsonl, but not the start of the simulation or the
  // plots.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  lines.close();
  const std::string account = sim.AccountJson();
  const std::string draws = sim.DrawsJsonl();
  sim.Stop();
  // The chain stops at the first failure, and later files are then not written. The stream is
  // tested after its close, so one test covers all its lines.
  bool ok = static_cast<bool>(lines) && WriteText(out / "summary.json", report.SummaryJson(options, seconds)) &&
            WriteText(out / "devhost-account.json", account) && WriteText(out / "draws.jsonl", draws);
  if (!lines) std::fprintf(stderr, "tessera-tool: cannot write %s\n", (out / "levels.jsonl").string().c_str());
  ok = ok && WriteSimPlots(report, out, &error);
  if (!ok) {
    // WriteText has already printed its own message; error holds what WriteSimPlots reported.
    if (!error.empty()) std::fprintf(stderr, "tessera-tool: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu levels in %.2f s (%.0f levels/s), results in %s\n", report.Levels().size(), seconds,
              seconds > 0 ? static_cast<double>(report.Levels().size()) / seconds : 0.0, out.string().c_str());
  return 0;
}

}  // namespace Tools
