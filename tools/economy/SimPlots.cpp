/*
 * Turns a simulation report into three charts: running cash and points, mean cash per new level by
 * region, and draws left per prize group. Each builder only reads the report and returns a filled
 * SimChart; WriteSimPlots opens one font, writes the charts in turn and closes it. Amounts stay
 * whole hundredths while they are summed and become decimals only for plotting or text, so long
 * runs gather no rounding error.
 */
#include "tools/economy/SimPlots.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "tools/economy/SimChart.h"

namespace Tools::Economy {
namespace {

constexpr std::uint32_t PLOT_COLOURS[] = {0xFF1B9E4B, 0xFF2060D0, 0xFFD95F02, 0xFF7570B3, 0xFFE7298A,
                                          0xFF66A61E, 0xFFB8860B, 0xFF8B4513, 0xFF17BECF, 0xFF555555};
// Users take their index modulo this count, so the eleventh line has the colour of the first.
constexpr std::size_t PLOT_COLOUR_COUNT = sizeof PLOT_COLOURS / sizeof PLOT_COLOURS[0];
// Levels on each side of a level in the mean of the region plot.
constexpr int REGION_MEAN_REACH = 25;

double Money(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }

// Three decimals keep small averages apart: 1234 hundredths over 100 levels reads 0.123. Zero
// levels give 0.000 instead of a division by zero.
std::string PerLevel(std::int64_t cents, int levels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", levels > 0 ? Money(cents) / levels : 0.0);
  return text;
}

SimChart Cumulative(const SimReport& report) {
  // The totals are part of the legend names, so they are summed in a pass of their own before the
  // series are made. Both lines start at (0, 0), before the first level.
  std::int64_t cash = 0, points = 0;
  for (const LevelRecord& r : report.Levels()) {
    cash += r.cashCents;
    points += r.points;
  }
  ChartSeries cashLine{"cash (" + CentsText(cash) + " in all, left axis)", PLOT_COLOURS[0], ChartSeries::Style::Line,
                       false, {{0.0, 0.0}}};
  ChartSeries pointLine{"points (" + std::to_string(points) + " in all, right axis)", PLOT_COLOURS[1],
                        ChartSeries::Style::Line, true, {{0.0, 0.0}}};
  std::int64_t runCash = 0, runPoints = 0;
  for (const LevelRecord& r : report.Levels()) {
    runCash += r.cashCents;
    runPoints += r.points;
    cashLine.points.emplace_back(r.play, Money(runCash));
    pointLine.points.emplace_back(r.play, static_cast<double>(runPoints));
  }
  SimChart chart("Cash and points paid so far", "levels played (replays included)", "cash");
  chart.SetRightAxis("points");
  chart.Add(std::move(cashLine));
  chart.Add(std::move(pointLine));
  return chart;
}

SimChart CashByRegion(const SimReport& report) {
  // Each region's new levels in play order (level numbers grow within a region).
  struct Run {
    std::vector<std::pair<int, std::int64_t>> levels;  // level, cash in hundredths
  };
  const std::vector<SimReport::RegionTotal> totals = report.CashByRegion();
  // Runs and totals share their index. A record belongs to a run only if both the table flag and
  // the region match, as the two tables may hold equal regions.
  std::vector<Run> runs(totals.size());
  for (const LevelRecord& r : report.Levels()) {
    if (r.replay) continue;
    for (std::size_t i = 0; i < totals.size(); ++i)
      if (totals[i].limitTable == r.limitTable && totals[i].region == r.region) runs[i].levels.emplace_back(r.level, r.cashCents);
  }
  SimChart chart("Cash paid per new level, by level region (mean of the " + std::to_string(2 * REGION_MEAN_REACH + 1) +
                     " levels around each, within its region)",
                 "level number", "cash per level");
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const auto& levels = runs[i].levels;
    if (levels.empty()) continue;
    const std::uint32_t colour = PLOT_COLOURS[i % PLOT_COLOUR_COUNT];
    // sums[j] is the cash of the first j levels, so any window's total is one subtraction and the
    // mean costs the same at any reach.
    std::vector<std::int64_t> sums(levels.size() + 1, 0);
    for (std::size_t j = 0; j < levels.size(); ++j) sums[j + 1] = sums[j] + levels[j].second;
    ChartSeries line{RegionName(totals[i].limitTable, totals[i].region) + ": " +
                         PerLevel(totals[i].cashCents, totals[i].levels) + " a level",
                     colour, ChartSeries::Style::Line, false, {}};
    const int n = static_cast<int>(levels.size());
    for (int j = 0; j < n; ++j) {
      // The window is [from, to), cut at the region's ends and divided by its real size. With 100
      // levels, entry 50 averages 51 levels (25 to 75), while entry 0 averages only the 26 from 0
      // to 25.
      const int from = std::max(0, j - REGION_MEAN_REACH), to = std::min(n, j + REGION_MEAN_REACH + 1);
      line.points.emplace_back(levels[j].first, Money(sums[to] - sums[from]) / (to - from));
    }
    // Half a level on each side makes neighbouring bands meet: levels 1 to 30 cover 0.5 to 30.5,
    // and a region from 31 starts there.
    chart.AddBand({levels.front().first - 0.5, levels.back().first + 0.5, colour});
    chart.Add(std::move(line));
  }
  return chart;
}

const char* ListName(const std::string& list) {
  if (list == "game") return "level";
  if (list == "treasure") return "chest";
  if (list == "limit") return "limited-time";
  return "daily";
}

SimChart DrawsLeft(const SimReport& report) {
  SimChart chart("Draws left in total per prize group with a total limit, at the start and at the end of each day", "day (0: the start)", "draws left");
  std::map<int, ChartSeries> groups;
  // The map sorts by group number, so this list keeps the order of first appearance, which also
  // decides the colours.
  std::vector<int> order;
  for (const auto& [day, rows] : report.Days()) {
    for (const GroupLeft& g : rows) {
      // A negative total means no limit, so there is nothing to count down.
      if (g.total < 0) continue;
      auto it = groups.find(g.group);
      if (it == groups.end()) {
        const std::uint32_t colour = PLOT_COLOURS[order.size() % PLOT_COLOUR_COUNT];
        it = groups.emplace(g.group, ChartSeries{std::to_string(g.group) + " " + ListName(g.list), colour,
                                                 ChartSeries::Style::Steps, false, {}})
                 .first;
        order.push_back(g.group);
      }
      it->second.points.emplace_back(day, g.total);
    }
  }
  // Groups that ran the same course would hide each other: one line names them all.
  std::vector<ChartSeries> lines;
  std::vector<std::string> numbers, lists;
  for (int group : order) {
    ChartSeries& series = groups.at(group);
    // The cut keeps the leading space: "12 level" gives " level", which is later put straight
    // after the joined numbers, as in "12, 15 level". It must be taken before the series is moved
    // away below.
    const std::string list = series.name.substr(series.name.find(' '));
    std::size_t same = 0;
    while (same < lines.size() && !(lines[same].points == series.points && lists[same] == list)) ++same;
    if (same == lines.size()) {
      lines.push_back(std::move(series));
      numbers.push_back(std::to_string(group));
      lists.push_back(list);
    } else {
      // Only the number is added; the merged line keeps the colour of its first group.
      numbers[same] += ", " + std::to_string(group);
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i].name = numbers[i] + lists[i];
    chart.Add(std::move(lines[i]));
  }
  return chart;
}

}  // namespace

std::string RegionName(bool limitTable, const Tessera::LevelRegion& region) {
  // A last level of 0 marks a region without an end, so first 301 and last 0 reads "levels from
  // 301".
  const std::string levels =
      region.last == 0 ? "levels from " + std::to_string(region.first) : "levels " + RegionText(region);
  return limitTable ? levels + ", challenge won" : levels;
}

bool WriteSimPlots(const SimReport& report, const std::filesystem::path& dir, std::string* error) {
  TTF_Font* font = OpenChartFont();
  // The first chart that fails ends the chain: later ones are not written, and error holds that
  // chart's reason. Files already written stay. The folder must exist, as nothing here creates it.
  const bool ok = Cumulative(report).Write((dir / "cumulative.png").string(), font, error) &&
                  CashByRegion(report).Write((dir / "cash-by-level.png").string(), font, error) &&
                  DrawsLeft(report).Write((dir / "draws-left.png").string(), font, error);
  if (font) TTF_CloseFont(font);
  return ok;
}

}  // namespace Tools::Economy
