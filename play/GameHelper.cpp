/*
 * Flattens the level manager's bundles, packs and level files into one list and maps level numbers
 * onto it by wrapping around. LevelList builds the list on first need, and LevelCount and
 * GetLevelContext go through it. Entries point into the bundle vector, so that vector must outlive
 * the list and must not be resized or reordered while the list is in use.
 */
#include "play/GameHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "puzzle/GameManager.h"

namespace Tessera {

std::map<std::int32_t, CategroyInfo> GameHelper::levelMap;
std::vector<LevelContext> GameHelper::m_levelList;
// Tells a list not yet built from one built but empty, so faulty content is not read and logged
// again on every call.
bool GameHelper::m_built = false;

void GameHelper::GetAllLevel(std::vector<Blocks::BundleInfo>& bundles) {
  m_levelList.clear();
  levelMap.clear();
  m_built = true;
  ENGINE_REJECT_IF(bundles.size() < 3, , "[GameHelper] GetAllLevel | the level list needs at least 3 bundles, found ",
                   bundles.size());
  // First bundle to position 2; the second and third move up one. The packs are held by
  // each bundle's own vector, so their addresses survive the move.
  std::rotate(bundles.begin(), bundles.begin() + 1, bundles.begin() + 3);

  for (std::size_t b = 0; b < bundles.size(); ++b) {
    const auto categoryId = static_cast<std::int32_t>(b);
    for (auto& pack : bundles[b].packInfos) {
      for (std::size_t i = 0; i < pack.levelFiles.size(); ++i) {
        LevelContext context;
        context.categoryId = categoryId;
        context.bundleInfo = &bundles[b];
        context.packInfo = &pack;
        context.levelData = Blocks::LevelData(pack.levelFiles[i], pack.packId, static_cast<int>(i));
        context.index = static_cast<std::int32_t>(m_levelList.size());
        // The first level of a category stores its own index as the start; later ones only raise
        // the total. Bundles of 3 and 2 levels give starts 0 and 3. A bundle without level files
        // gets no entry, and GetTotalCount returns null for it.
        auto [entry, added] = levelMap.try_emplace(categoryId, CategroyInfo{context.index, 0});
        (void)added;
        entry->second.total += 1;
        m_levelList.push_back(std::move(context));
      }
    }
  }
  if (m_levelList.empty()) Engine::Log::Error("[GameHelper] GetAllLevel | the bundles hold no level file");
}

void GameHelper::Reset() {
  m_levelList.clear();
  levelMap.clear();
  m_built = false;
}

const std::vector<LevelContext>& GameHelper::LevelList() {
  if (!m_built) {
    auto* manager = Blocks::GameManager::Instance();
    if (!manager) {
      Engine::Log::Error("[GameHelper] LevelList | no level manager in the scene");
      return m_levelList;  // not built: tried again once the manager exists
    }
    GetAllLevel(manager->BundleInfos());
  }
  return m_levelList;
}

std::int32_t GameHelper::LevelCount() {
  return PlayerPrefsMgr::Instance().LevelRecycle() * static_cast<std::int32_t>(LevelList().size());
}

const LevelContext& GameHelper::GetLevelContext(std::int32_t levelNumber) {
  static const LevelContext none;
  const auto& list = LevelList();
  ENGINE_REJECT_IF(list.empty(), none, "[GameHelper] GetLevelContext | no level for number ", levelNumber);
  ENGINE_FAIL_IF(levelNumber < 1, none, "[GameHelper] GetLevelContext | level numbers start at 1, got ", levelNumber);
  const auto length = static_cast<std::int64_t>(list.size());
  // In a list of 100, number 100 gives index 99 and number 101 gives index 0. The empty check
  // above also keeps the remainder from dividing by zero.
  return list[static_cast<std::size_t>((static_cast<std::int64_t>(levelNumber) - 1) % length)];
}

const CategroyInfo* GameHelper::GetTotalCount(const LevelContext& context) {
  auto it = levelMap.find(context.categoryId);
  return it == levelMap.end() ? nullptr : &it->second;
}

}  // namespace Tessera
