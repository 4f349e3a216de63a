/*
 * Loads level files into parsed LevelData and lists the files below given paths, for the tools'
 * commands to share. Loading goes from path to text to LevelData::FromText and then TryParse, and
 * a failure at either step comes back as one message that starts with the path. Listing and
 * loading are separate: a listed file has not been opened, and its name need not be a level
 * number.
 */
#include "tools/LevelFiles.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/util/Number.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace fs = std::filesystem;
using Tessera::Blocks::LevelData;

bool NaturalLess(const std::string& a, const std::string& b) {
  return Engine::Resources::NaturalLess(a, b);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

std::optional<int> LevelNumberOfStem(const std::string& stem) {
  // Refusing a leading zero gives each number one spelling, so "7" is level 7 while "07" and "0"
  // are no level at all.
  if (!stem.empty() && stem[0] == '0') return std::nullopt;
  return Engine::Number::ParseInt<int>(stem, 1, MAX_LEVEL_NUMBER);
}

std::optional<LevelData> LoadLevelFile(const std::string& path, std::string* error) {
  std::string readError;
  auto text = ReadInputFile(path, &readError);
  if (!text) {
    if (error) *error = path + ": " + readError;
    return std::nullopt;
  }
  const fs::path p(path);
  std::string packId = p.parent_path().filename().string();
  // "12" gives index 11. A stem such as "notes" falls back to 1 and so to index 0, which means an
  // odd name does not stop a file from loading.
  const int levelIndex = LevelNumberOfStem(p.stem().string()).value_or(1) - 1;
  LevelData level = LevelData::FromText(std::move(*text), packId, levelIndex);
  std::string parseError;
  if (!level.TryParse(&parseError)) {
    if (error) *error = path + ": " + parseError;
    return std::nullopt;
  }
  return level;
}

std::optional<LevelData> LoadLevelOrReport(const std::string& path) {
  std::string error;
  auto level = LoadLevelFile(path, &error);
  if (!level) std::fprintf(stderr, "%s\n", error.c_str());
  return level;
}

std::vector<std::string> CollectLevelFiles(const std::vector<std::string>& paths, std::string* error) {
  std::vector<std::string> files;
  for (const auto& path : paths) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
      files.push_back(path);
      continue;
    }
    if (!fs::is_directory(path, ec)) {
      if (error) *error = path + ": no such file or folder";
      return {};
    }
    std::vector<std::string> found;
    // increment(ec) reports a failure through ec where ++ would throw. The loop then ends, and the
    // check below drops the whole list instead of returning part of it.
    for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_regular_file(ec)) found.push_back(it->path().string());
    }
    if (ec) {
      if (error) *error = path + ": " + ec.message();
      return {};
    }
    // Directory order is unspecified, hence the sort. Each folder is sorted by itself, so the
    // paths keep the order they were given in, and a file named twice is listed twice.
    std::sort(found.begin(), found.end(), NaturalLess);
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

nlohmann::ordered_json LevelToJson(const LevelData& level) {
  // ordered_json keeps insertion order, so the order of these assignments is the order of the keys
  // in the output.
  nlohmann::ordered_json out;
  out["timestamp"] = level.Timestamp();
  out["levelType"] = static_cast<int>(level.Type());
  out["hexagonOrientation"] = static_cast<int>(level.Orientation());
  out["yCells"] = level.YCells();
  out["xCells"] = level.XCells();
  auto grid = nlohmann::ordered_json::array();
  for (const auto& row : level.GridCellTypes()) {
    auto r = nlohmann::ordered_json::array();
    for (auto cell : row) r.push_back(static_cast<int>(cell));
    grid.push_back(std::move(r));
  }
  out["gridCellTypes"] = std::move(grid);
  auto shapes = nlohmann::ordered_json::array();
  for (const auto& shape : level.Shapes()) {
    nlohmann::ordered_json s;
    s["index"] = shape.index;
    s["bounds"] = {shape.bounds.x, shape.bounds.y, shape.bounds.width, shape.bounds.height};
    auto cells = nlohmann::ordered_json::array();
    for (const auto& c : shape.cellPositions) cells.push_back({c.x, c.y});
    s["cellPositions"] = std::move(cells);
    s["anchorFlipped"] = shape.IsAnchorFlipped();
    shapes.push_back(std::move(s));
  }
  out["shapes"] = std::move(shapes);
  return out;
}

}  // namespace Tools
