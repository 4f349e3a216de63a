// SimPlots: the simulation's pictures, as PNG files in the output folder:
//   cumulative.png      cash and points paid so far, by play
//   cash-by-level.png   what each level paid in cash, by level number, coloured by the
//                       level's promise (cash, points, replay), with a 50-level average
//   draws-left.png      draws left in total of every limited prize group, by day
#pragma once
#include <filesystem>
#include <string>

#include "tools/economy/SimReport.h"

namespace Tools::Economy {

// Writes the three plots into dir; false with the reason in error when one cannot be
// written. Labels use the content's font when it can be opened, else the plots have none.
bool WriteSimPlots(const SimReport& report, const std::filesystem::path& dir, std::string* error);

}  // namespace Tools::Economy
