// SimReport: collects what a simulation paid level by level and day by day, and writes
// levels.jsonl (one line per played level) and summary.json.
#pragma once
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/economy/EconomySim.h"

namespace Tools::Economy {

struct GroupHistory {
  int group = 0;
  std::string list;
  int ranOutLevel = 0;          // the level at which its total ran out, 0 while it lasts
  std::vector<int> dayLimitDays;  // days on which its day limit was reached
};

class SimReport {
 public:
  // One played level (call in order).
  void AddLevel(const LevelRecord& record, const std::vector<GroupLeft>& left);
  // The start of the run (day 0 of the draws left), with every group's draws left then.
  void Begin(const std::vector<GroupLeft>& left) { m_days.emplace_back(0, left); }
  // The end of a day, with every group's draws left then.
  void EndDay(int day, const std::vector<GroupLeft>& left);

  // One JSON object, no line break.
  static std::string LevelLine(const LevelRecord& record);
  // summary.json's document.
  std::string SummaryJson(const SimOptions& options, double seconds) const;

  const std::vector<LevelRecord>& Levels() const { return m_levels; }
  // The cash of each hundred level numbers: new levels 1-100, 101-200 ... with the replays
  // played meanwhile (while the next new level lay in that hundred).
  struct Hundred {
    int first = 0, last = 0;  // the new levels played in it
    int replays = 0;
    std::int64_t cashCents = 0;
  };
  std::vector<Hundred> CashPerHundred() const;
  // The new levels of each region as the run met them (a region of the table the level was
  // planned with), in the order met, and what they paid.
  struct RegionTotal {
    bool limitTable = false;
    Tessera::LevelRegion region;
    int levels = 0;
    std::int64_t cashCents = 0;
  };
  std::vector<RegionTotal> CashByRegion() const;
  // The draws left in total per group at the start (day 0) and at the end of each day
  // (-1: no limit).
  const std::vector<std::pair<int, std::vector<GroupLeft>>>& Days() const { return m_days; }

 private:
  std::vector<LevelRecord> m_levels;
  std::vector<std::pair<int, std::vector<GroupLeft>>> m_days;
  std::map<int, GroupHistory> m_groups;
};

// "12.34" from hundredths (a minus sign for a negative amount).
std::string CentsText(std::int64_t cents);
// "101-500", or "1101+" for a region without an end.
std::string RegionText(const Tessera::LevelRegion& region);

}  // namespace Tools::Economy
