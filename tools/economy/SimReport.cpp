/*
 * Gathers what was played and paid, and turns it into JSON text and totals. AddLevel and EndDay
 * append to the level and day lists and keep one history per prize group in m_groups; the totals
 * are worked out from these anew at each request. SummaryJson draws on CashPerHundred,
 * CashByRegion and the histories, while LevelLine needs nothing but its record. Calls must come in
 * playing order, since the next new level, the level where a group ran out and the last day are
 * all read from that order.
 */
#include "tools/economy/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Tools::Economy {

using nlohmann::ordered_json;

std::string CentsText(std::int64_t cents) {
  char text[32];
  // The sign is written on its own because -5 / 100 is 0 and would lose it: -5 gives "-0.05" and
  // -1234 gives "-12.34".
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(std::llabs(cents) / 100),
                static_cast<long long>(std::llabs(cents) % 100));
  return text;
}

std::string RegionText(const Tessera::LevelRegion& region) {
  // A last level of 0 stands for "no end", so it must not be printed as a number.
  return std::to_string(region.first) + (region.last == 0 ? "+" : "-" + std::to_string(region.last));
}

std::vector<SimReport::Hundred> SimReport::CashPerHundred() const {
  std::vector<Hundred> out;
  int nextNew = 1;  // the furthest level: the next new one
  for (const LevelRecord& r : m_levels) {
    // A replay counts in the hundred of the next new level, not in that of the level replayed.
    // After new levels 1 to 100 nextNew is 101, so a replay of level 7 adds its cash to block (101
    // - 1) / 100 = 1.
    const int level = r.replay ? nextNew : r.level;
    const std::size_t block = static_cast<std::size_t>(std::max(level - 1, 0) / 100);
    // Grows through every block up to this one, so that an index always stands for the same
    // hundred levels.
    if (out.size() <= block) out.resize(block + 1);
    Hundred& h = out[block];
    h.cashCents += r.cashCents;
    if (r.replay) {
      ++h.replays;
      continue;
    }
    // A first of 0 means that no new level has landed in this block yet. Replays have left the
    // loop body above, so first and last span new levels only.
    if (h.first == 0 || r.level < h.first) h.first = r.level;
    h.last = std::max(h.last, r.level);
    nextNew = std::max(nextNew, r.level + 1);
  }
  // A hundred without a new level (a run that ended on its first replays) keeps its numbers.
  for (std::size_t i = 0; i < out.size(); ++i)
    if (out[i].first == 0) out[i].first = out[i].last = static_cast<int>(i) * 100 + 1;
  return out;
}

std::vector<SimReport::RegionTotal> SimReport::CashByRegion() const {
  std::vector<RegionTotal> out;
  for (const LevelRecord& r : m_levels) {
    if (r.replay) continue;
    // The table is compared as well as the region, so equal level ranges of the two tables stay
    // apart. New entries go to the end, which keeps the order in which the regions were met; a
    // region met again adds to its old entry.
    auto it = std::find_if(out.begin(), out.end(), [&](const RegionTotal& t) {
      return t.limitTable == r.limitTable && t.region == r.region;
    });
    if (it == out.end()) it = out.insert(out.end(), RegionTotal{r.limitTable, r.region, 0, 0});
    ++it->levels;
    it->cashCents += r.cashCents;
  }
  return out;
}

void SimReport::AddLevel(const LevelRecord& record, const std::vector<GroupLeft>& left) {
  m_levels.push_back(record);
  for (const GroupLeft& g : left) {
    // The history is made when the group first turns up here or in EndDay.
    GroupHistory& h = m_groups[g.group];
    h.group = g.group;
    h.list = g.list;
    // A total of -1 means no limit and does not match. The test on ranOutLevel keeps the first
    // level at which the total was 0, as later levels find it at 0 again.
    if (g.total == 0 && h.ranOutLevel == 0) h.ranOutLevel = record.level;
  }
}

void SimReport::EndDay(int day, const std::vector<GroupLeft>& left) {
  m_days.emplace_back(day, left);
  for (const GroupLeft& g : left) {
    GroupHistory& h = m_groups[g.group];
    h.group = g.group;
    h.list = g.list;
    // A group whose total is used up is left out, because its draws have ended for good and not
    // just for the day.
    if (g.today == 0 && g.total != 0) h.dayLimitDays.push_back(day);
  }
}

std::string SimReport::LevelLine(const LevelRecord& r) {
  // ordered_json keeps the keys in the order written here. dump() without an indent puts the
  // object on one line, which levels.jsonl relies on.
  ordered_json line = {{"play", r.play},
                       {"level", r.level},
                       {"day", r.day},
                       {"replay", r.replay},
                       {"region", RegionText(r.region)},
                       {"region_table", r.limitTable ? "limit" : "level"},
                       {"hint", r.hint},
                       {"real", r.real},
                       {"group", r.group},
                       {"cash", CentsText(r.cashCents)},
                       {"points", r.points},
                       {"coins", r.coins},
                       {"keys", r.keys},
                       {"refused", r.refused},
                       {"exhausted", r.exhausted},
                       {"bonus", r.screens.bonusTaken},
                       {"chests", r.screens.chestsOpened},
                       {"tasks", r.screens.tasksClaimed},
                       {"limit_prize", r.screens.limitPrize}};
  return line.dump();
}

std::string SimReport::SummaryJson(const SimOptions& options, double seconds) const {
  std::int64_t cash = 0, points = 0, coins = 0, keys = 0;
  int bonuses = 0, chests = 0, tasks = 0, newLevels = 0, refused = 0;
  bool limitPrize = false;
  for (const LevelRecord& r : m_levels) {
    cash += r.cashCents;
    points += r.points;
    coins += r.coins;
    keys += r.keys;
    bonuses += r.screens.bonusTaken;
    chests += r.screens.chestsOpened;
    tasks += r.screens.tasksClaimed;
    limitPrize = limitPrize || r.screens.limitPrize;
    // Adds 1 for a new level and 0 for a replay.
    newLevels += !r.replay;
    refused += r.refused;
  }
  ordered_json per100 = ordered_json::array();
  for (const Hundred& h : CashPerHundred())
    per100.push_back({{"levels", std::to_string(h.first) + "-" + std::to_string(h.last)},
                      {"cash", CentsText(h.cashCents)},
                      {"replays", h.replays}});
  ordered_json regions = ordered_json::array();
  for (const RegionTotal& t : CashByRegion())
    regions.push_back({{"table", t.limitTable ? "limit" : "level"},
                       {"levels", RegionText(t.region)},
                       {"new_levels", t.levels},
                       {"cash", CentsText(t.cashCents)}});
  ordered_json groups = ordered_json::array();
  for (const auto& [group, h] : m_groups) {
    // A ranOutLevel of 0 becomes null, so that a reader cannot take it for a level number.
    groups.push_back({{"group", group},
                      {"list", h.list},
                      {"ran_out_at_level", h.ranOutLevel == 0 ? ordered_json(nullptr) : ordered_json(h.ranOutLevel)},
                      {"day_limit_reached_on_days", h.dayLimitDays}});
  }
  // The days played are the number of the last entry in m_days, which is 0 while only Begin has
  // added one. The profile's text is parsed again so that it nests as an object and not as a
  // quoted string. A run time of 0 gives a speed of 0 instead of a division by zero.
  ordered_json doc = {{"levels_played", m_levels.size()},
                      {"new_levels", newLevels},
                      {"days", m_days.empty() ? 0 : m_days.back().first},
                      {"seed", options.seed},
                      {"profile", ordered_json::parse(ProfileJson(options.profile))},
                      {"totals",
                       {{"cash", CentsText(cash)},
                        {"points", points},
                        {"coins", coins},
                        {"keys", keys},
                        {"bonuses", bonuses},
                        {"chests_opened", chests},
                        {"daily_prizes_claimed", tasks},
                        {"limit_prize", limitPrize},
                        {"refused_groups", refused}}},
                      {"cash_per_100_levels", per100},
                      {"cash_by_region", regions},
                      {"groups", groups},
                      {"seconds", seconds},
                      {"levels_per_second", seconds > 0 ? static_cast<double>(m_levels.size()) / seconds : 0.0}};
  return doc.dump(2) + "\n";
}

}  // namespace Tools::Economy
