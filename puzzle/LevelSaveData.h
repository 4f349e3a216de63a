// LevelSaveData: the progress of one unfinished level: where each shape's anchor lies
// (none while it is in the tray) and the hints bought, under the level file's version
// stamp, so progress made on an older file is recognised and dropped.
//
// Saved inside the level manager's section of the save file as
//   {"timestamp": "...", "placed_cell_positions": "-1,-1,4,2,-1,-1", "hints_placed": [2, 0]}
// (one "x,y" pair per shape, -1,-1 for a shape in the tray). A stamp that is not UTF-8
// cannot be JSON text: its exact bytes go in Base64 under "timestamp_bytes" (read in
// preference to "timestamp", which then holds a readable stand-in), so the progress
// still matches its level after a load. Numbers that do not fit read as missing: a
// position as "in the tray", a hint index as not bought.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/CellPos.h"
#include "puzzle/LevelData.h"

namespace Tessera::Blocks {

class LevelSaveData {
 public:
  std::string timestamp;
  // By shape index: the board cell under the shape's anchor, or none in the tray.
  std::vector<std::optional<CellPos>> placedCellPositions;
  // Shape indices of the hints shown, in the order bought.
  std::vector<int> hintsPlaced;

  LevelSaveData() = default;
  // A fresh record: the level's stamp, every shape in the tray, no hints. Parses the level.
  explicit LevelSaveData(const LevelData& level);

  nlohmann::ordered_json Save() const;
  // Reads a saved object; nullopt with error for one that cannot be read.
  static std::optional<LevelSaveData> FromJson(const nlohmann::ordered_json& j, std::string* error = nullptr);
};

}  // namespace Tessera::Blocks
