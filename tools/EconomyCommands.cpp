// tessera-tool economy regions / economy plan: the level region tables and the reward
// plan of a level, exactly as the game computes them, as JSON for economy designers.
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "engine/util/Number.h"
#include "play/ILevelRegionConfig.h"
#include "rewards/lottery/LevelRewardPlan.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {

constexpr const char* REGIONS_USAGE = "usage: tessera-tool economy regions --table level|limit --levels A-B\n";
constexpr const char* PLAN_USAGE =
    "usage: tessera-tool economy plan --level K --furthest L --remaining R [--limit-achieved] [--no-cash-mode]\n";

// Returns the exit code 2 for bad arguments, so a caller can report and leave in one statement.
int Usage(const char* usage, const std::string& reason) {
  std::fprintf(stderr, "tessera-tool: %s\n%s", reason.c_str(), usage);
  return 2;
}

// A level number: a whole number from 1.
std::optional<std::int32_t> Level(const std::string& text) {
  return Engine::Number::ParseInt<std::int32_t>(text, 1, std::numeric_limits<std::int32_t>::max());
}

}  // namespace

int RunEconomyRegions(const Args& args) {
  const std::string table = FlagValue(args, "--table");
  if (table != "level" && table != "limit")
    return Usage(REGIONS_USAGE, table.empty() ? "--table is missing" : "unknown table '" + table + "'");
  const std::string range = FlagValue(args, "--levels");
  // The first dash separates the two numbers: "5-12" gives 5 and 12. Levels start at 1, so no
  // minus sign is expected.
  const auto dash = range.find('-');
  if (dash == std::string::npos) return Usage(REGIONS_USAGE, "--levels wants A-B");
  const auto from = Level(range.substr(0, dash));
  const auto to = Level(range.substr(dash + 1));
  // The last argument check comes before any output, so a usage error leaves stdout empty.
  if (!from || !to || *from > *to)
    return Usage(REGIONS_USAGE, "--levels wants two level numbers from 1, the first not above the second");

  const Tessera::ILevelRegionConfig& region = Tessera::ILevelRegionConfig::For(table == "limit");
  // Written as it goes: a long range must not be held in memory first.
  std::fputs("[", stdout);
  // The counter is 64-bit because the range may end at the largest 32-bit value, where a 32-bit
  // counter would overflow on the last increment.
  for (std::int64_t n = *from; n <= *to; ++n) {
    // A new plan for each level, so no hint carries over from the one before.
    Tessera::PlanRewardType plan;
    const auto level = static_cast<std::int32_t>(n);
    region.SetRewardHint(plan, level);
    // The separator goes before every entry except the first, so the array has no trailing comma.
    std::printf("%s{\"level\": %d, \"hint\": %d, \"cashCount\": %d}", n == *from ? "" : ",\n ", level,
                Tessera::ToInt(plan.hintType), region.GetCashCount(level));
  }
  std::fputs("]\n", stdout);
  return 0;
}

int RunEconomyPlan(const Args& args) {
  // All three values are parsed first, then the first bad one is reported, in the order level,
  // furthest, remaining.
  const auto level = Level(FlagValue(args, "--level"));
  const auto furthest = Level(FlagValue(args, "--furthest"));
  // Parsed as 64-bit with no range given, unlike the level numbers.
  const auto remaining = Engine::Number::ParseInt<std::int64_t>(FlagValue(args, "--remaining"));
  if (!level) return Usage(PLAN_USAGE, "--level wants a level number from 1");
  if (!furthest) return Usage(PLAN_USAGE, "--furthest wants a level number from 1");
  if (!remaining) return Usage(PLAN_USAGE, "--remaining wants a whole number");

  Tessera::LevelRewardInputs in;
  in.level = *level;
  in.furthest = *furthest;
  in.remainingCash = *remaining;
  in.limitAchieved = HasFlag(args, "--limit-achieved");
  // Cash mode is on unless the flag turns it off, while the limit counts as reached only when its
  // flag is given.
  in.cashMode = !HasFlag(args, "--no-cash-mode");
  const Tessera::PlanRewardType plan = Tessera::PlanLevelReward(in);
  std::printf("{\"hint\": %d, \"real\": %d}\n", Tessera::ToInt(plan.hintType), Tessera::ToInt(plan.realType));
  return 0;
}

}  // namespace Tools
