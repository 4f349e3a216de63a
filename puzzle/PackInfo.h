// PackInfo and BundleInfo: the configured records of the level manager. A bundle is a
// named list of packs; a pack is a list of level files in level order, with its id (part
// of every level id), its names and how it unlocks. Both are read from the level
// manager's scene configuration and live as long as the manager.
//
// A pack names its level files one by one ("levelFiles") or, for packs of hundreds of
// levels, a folder ("levelFolder": "Levels/b1/p3") whose files 1.txt ... N.txt are taken
// in natural order; both may be given (the listed files come first).
//
// The LevelData objects of a pack (LevelDatas) are made on first use, one per file, and
// never move afterwards, so callers may keep pointers to them.
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "puzzle/LevelData.h"

namespace Tessera::Blocks {

enum class PackUnlockType : std::int32_t { None = 0, Coins = 1 };

class PackInfo {
 public:
  std::string packId;
  std::string packName;
  std::string packDescription;
  PackUnlockType unlockType = PackUnlockType::None;
  std::int32_t unlockCoinsAmount = 0;
  // Resource paths of the level files ("Levels/b1/p1/3"), in level order.
  std::vector<std::string> levelFiles;

  // One LevelData per level file (level index = position), made on first use.
  const std::vector<LevelData>& LevelDatas();
  bool HasLevelDats() const { return m_hasLevelDatas; }

  // Reads one configured pack; false with error naming the fault.
  static bool FromJson(const nlohmann::json& j, PackInfo& out, std::string& error);

 private:
  std::vector<LevelData> levelDatas;
  bool m_hasLevelDatas = false;
};

class BundleInfo {
 public:
  std::string bundleName;
  // Template of a pack entry in pack lists (a resource path); no screen uses it.
  std::string packListItemTemplate;
  std::vector<PackInfo> packInfos;

  // Reads one configured bundle; false with error when the bundle itself is malformed. A
  // malformed pack is left out and its error appended to skipped.
  static bool FromJson(const nlohmann::json& j, BundleInfo& out, std::string& error,
                       std::vector<std::string>& skipped);
};

}  // namespace Tessera::Blocks
