/*
 * Looks up a group's rule, moves the daily counter to the current day, tests both limits, then
 * picks an amount and credits it. The counters live in the account beside the balance, so the one
 * Save at the end covers both. An unknown group returns before the account is touched.
 */
#include "Draws.h"

#include <cmath>
#include <optional>

#include "Account.h"
#include "Config.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"

namespace DevHost {
namespace {

struct Rule {
  std::int64_t rewardType = 0;  // 0 cash, 1 points, 2 coins (the game pays coins itself)
  std::int64_t min = 0, max = 0;
  std::int64_t limitInDay = -1, limitTimes = -1;
};

std::optional<Rule> RuleFor(std::int32_t group, const Config& config) {
  // A rule object in the configuration wins outright; its fields are never mixed with those of a
  // lottery row.
  const auto& rule = config.At("draws." + std::to_string(group));
  if (rule.is_object()) {
    return Rule{rule["reward_type"].get<std::int64_t>(), rule["min"].get<std::int64_t>(),
                rule["max"].get<std::int64_t>(), rule["limit_in_day"].get<std::int64_t>(),
                rule["limit_times"].get<std::int64_t>()};
  }
  for (const auto& row : config.At("lottery_rows")) {
    if (row["group"].get<std::int64_t>() != group) continue;
    const auto cash = row["cash"].get<std::int64_t>();
    // A row has a single amount, so it serves as both ends of the range: cash 250 gives 250 to
    // 250, and the draw can only pay 250.
    return Rule{row["rewardtype"].get<std::int64_t>(), cash, cash, row["limitinday"].get<std::int64_t>(),
                row["limittimes"].get<std::int64_t>()};
  }
  return std::nullopt;
}

}  // namespace

DrawOutcome RunDraw(std::int32_t group, std::int64_t serverMs, const Config& config, Account& account,
                    std::mt19937_64& random) {
  const auto rule = RuleFor(group, config);
  if (!rule) {
    Engine::Log::Warning("[DevHost] draw for group " + std::to_string(group) + ": no such lottery group");
    return {DRAW_NO_GROUP, "0"};
  }
  // A reference, so the changes below land in the account itself and Save picks them up.
  GroupDraws& counts = account.groups[group];
  const std::int64_t today = ServerDay(serverMs);
  if (counts.day != today) {
    counts.day = today;
    counts.today = 0;
  }
  // -1 switches a limit off. With limitInDay 3, draws pass while today is 0, 1 or 2 and the fourth
  // is refused.
  if ((rule->limitTimes != -1 && counts.total >= rule->limitTimes) ||
      (rule->limitInDay != -1 && counts.today >= rule->limitInDay)) {
    // The day change above may have reset today, so a refusal is saved too.
    account.Save();
    DrawOutcome refused{DRAW_LIMIT, "0", rule->rewardType};
    Engine::Log::Info("[DevHost] draw for group " + std::to_string(group) + " refused: limit reached (" +
                      std::to_string(counts.today) + " today, " + std::to_string(counts.total) +
                      " in total)");
    return refused;
  }
  // Both ends can be drawn, and min must not exceed max.
  std::uniform_int_distribution<std::int64_t> pick(rule->min, rule->max);
  const std::int64_t amount = pick(random);
  counts.today += 1;
  counts.total += 1;

  DrawOutcome out;
  out.rewardType = rule->rewardType;
  if (rule->rewardType == 0) {
    // Table amounts are hundredths of the base unit; the account holds the player's currency.
    const double rate = Engine::Number::ParseDouble(account.rate).value_or(1.0);
    // Rounds to the nearest cent, halves away from zero: 150 at a rate of 7.25 is 1087.5 and pays
    // 1088. A negative rate leaves the amount unconverted.
    const std::int64_t cents =
        rate < 0 ? amount : static_cast<std::int64_t>(std::llround(static_cast<double>(amount) * rate));
    account.cashCents += cents;
    out.content = Account::FormatCents(cents);
  } else {
    // For other non-cash types only the text reports the prize, but the draw still counts towards
    // the limits.
    if (rule->rewardType == 1) account.point = static_cast<std::int32_t>(account.point + amount);
    out.content = std::to_string(amount);
  }
  account.Save();
  Engine::Log::Info("[DevHost] draw for group " + std::to_string(group) + " pays " + out.content + " (" +
                    std::to_string(counts.today) + " today, " + std::to_string(counts.total) + " in total)");
  return out;
}

}  // namespace DevHost
