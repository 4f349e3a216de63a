// LevelContext: one entry of the endless level line, tying a level number's place in
// the list to the bundle, pack and level file it plays. CategroyInfo: where one
// category (bundle) starts in the list and how many levels it holds. Both are made once
// by GameHelper and live for the process, so pointers into them stay valid.
#pragma once
#include <cstdint>
#include <string>

#include "puzzle/LevelData.h"
#include "puzzle/PackInfo.h"

namespace Tessera {

struct LevelContext {
  std::int32_t categoryId = 0;  // position of the bundle in the reordered bundle list
  const Blocks::BundleInfo* bundleInfo = nullptr;
  Blocks::PackInfo* packInfo = nullptr;
  Blocks::LevelData levelData{std::string(), std::string(), 0};
  std::int32_t index = 0;  // position in the level list, 0-based
};

struct CategroyInfo {
  std::int32_t startIndex = 0;
  std::int32_t total = 0;
};

}  // namespace Tessera
