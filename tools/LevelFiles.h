// Level files on disk for the tools: reading one into a parsed LevelData, finding the
// level files under a folder, the level number a file name stands for, and the JSON form
// of a parsed level.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/LevelData.h"

namespace Tools {

// Pack files are named 1.txt ... N.txt; larger numbers are not level files.
constexpr int MAX_LEVEL_NUMBER = 99'999'999;

// The level number of a file stem ("12" -> 12): a whole number 1..MAX_LEVEL_NUMBER written
// without leading zeros, else nullopt.
std::optional<int> LevelNumberOfStem(const std::string& stem);

// Reads and parses a level file. The level is named as the game would name it: pack id =
// the file's folder, level index = the file's number minus one ("p3/12.txt" is p3_11; a
// file name that is no level number gives index 0).
// On failure returns nullopt and sets error to "FILE: reason".
std::optional<Tessera::Blocks::LevelData> LoadLevelFile(const std::string& path, std::string* error);

// LoadLevelFile for the commands: on failure prints "FILE: reason" on stderr.
std::optional<Tessera::Blocks::LevelData> LoadLevelOrReport(const std::string& path);

// Every regular file below each path (a path may itself be a file), sorted naturally.
std::vector<std::string> CollectLevelFiles(const std::vector<std::string>& paths, std::string* error);

// {"timestamp", "levelType", "hexagonOrientation", "yCells", "xCells", "gridCellTypes",
//  "shapes": [{"index", "bounds": [x, y, w, h], "cellPositions": [[x, y], ...], "anchorFlipped"}]}
nlohmann::ordered_json LevelToJson(const Tessera::Blocks::LevelData& level);

// folder + "/" + name (folder may be empty).
std::string JoinPath(const std::string& folder, const std::string& name);

// "2" before "10", so files 1..N come in level order.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace Tools
