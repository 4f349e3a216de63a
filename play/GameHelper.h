// GameHelper: the level list. Level numbers 1, 2, 3, ... run through the level
// manager's bundles, packs and level files in order and wrap back to the start once the
// list is used up; the map shows LevelRecycle full passes of it.
//
// The list is built once, on first use of LevelList(), from the level manager's bundle
// list, which is reordered in place at that moment (the first bundle moves to position
// 2), so the easy bundle configured second opens the game. Process-wide, main thread.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "play/LevelContext.h"

namespace Tessera {

class GameHelper {
 public:
  static std::map<std::int32_t, CategroyInfo> levelMap;

  // The level list of the level manager's bundles, built on first use.
  static const std::vector<LevelContext>& LevelList();
  // Playable levels: LevelRecycle passes of the list.
  static std::int32_t LevelCount();
  // The entry a level number plays (numbers from 1; past the end they wrap).
  static const LevelContext& GetLevelContext(std::int32_t levelNumber);
  // The category of the entry, or null.
  static const CategroyInfo* GetTotalCount(const LevelContext& context);

  // Reorders bundles in place and builds the list from them (what LevelList does with
  // the level manager's bundles). The list needs at least three bundles and one level;
  // fewer is a content fault: logged, and the list stays empty.
  static void GetAllLevel(std::vector<Blocks::BundleInfo>& bundles);
  // Forgets the list and the categories (tests and tools that load other bundles).
  static void Reset();

 private:
  static std::vector<LevelContext> m_levelList;
  static bool m_built;
};

}  // namespace Tessera
