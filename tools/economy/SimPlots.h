// SimPlots: the simulation's pictures, as PNG files in the output folder:
//   cumulative.png      cash (left axis) and points (right axis) paid so far, by play
//   cash-by-level.png   cash per new level, one line per region of the region tables as
//                       the run met them (a mean over the levels around each, within its
//                       region), on bands that show where each region lies
//   draws-left.png      draws left in total of every prize group with a total limit, by day
#pragma once
#include <filesystem>
#include <string>

#include "tools/economy/SimReport.h"

namespace Tools::Economy {

// Writes the three plots into dir; false with the reason in error when one cannot be
// written. Labels use the content's font when it can be opened, else the plots have none.
bool WriteSimPlots(const SimReport& report, const std::filesystem::path& dir, std::string* error);

// The legend's name of a region: "levels 101-500, challenge won" and the like.
std::string RegionName(bool limitTable, const Tessera::LevelRegion& region);

}  // namespace Tools::Economy
