// GameManager: the one level manager of the puzzle. It holds the configured bundles of
// level packs, knows the active level and its progress record, records the completed
// levels of each pack and the coin-bought packs, paces the template's interstitial
// adverts, and keeps all of that in the save file under "game".
//
// Single-instance scene component and saveable. In the scene it comes after the
// SaveManager, the template services (CurrencyManager, MobileAdsManager) and the
// GameEventManager, which it finds when it wakes. Configuration:
//   {"type": "GameManager", "numLevelsBetweenAds": 3, "minTimeBetweenAds": 60,
//    "unlockAllPacks": false, "unlockAllLevels": false,
//    "bundleInfos": [{"bundleName": "Classic", "packInfos": [
//        {"packId": "p1", "packName": "...", "unlockType": "None", "levelFolder": "Levels/b1/p1"}]}]}
// (see PackInfo.h for a pack's fields; "numLevelsForGift", "numCoinsPerGift",
// "hintCoinCost" and "freeHints" are read and kept but nothing uses them).
//
// Lifetimes: StartLevel keeps a pointer to the pack and to the level it is given; both
// must outlive their time as the active level (the pack lists of this manager and of
// level play live for the process). The progress record of the active level stays
// valid after completion even though the manager forgets it.
//
// Level play and the game screen are reached through PuzzleHooks.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/models/SingletonComponent.h"
#include "framework/save/ISaveable.h"
#include "puzzle/CellPos.h"
#include "puzzle/LevelData.h"
#include "puzzle/LevelSaveData.h"
#include "puzzle/PackInfo.h"


namespace Tessera::Blocks {

class GameManager : public SingletonComponent<GameManager>, public ISaveable {
 public:
  // Configuration (read from the scene).
  std::vector<BundleInfo> bundleInfos;
  std::int32_t numLevelsForGift = 25;
  std::int32_t numCoinsPerGift = 50;
  std::int32_t hintCoinCost = 50;
  std::int32_t numLevelsBetweenAds = 0;
  std::int32_t minTimeBetweenAds = 0;  // seconds
  bool unlockAllPacks = false;
  bool unlockAllLevels = false;
  bool freeHints = false;

  GameManager();
  ~GameManager() override;

  // Level play reorders this list in place (packs keep their addresses when it does).
  std::vector<BundleInfo>& BundleInfos() { return bundleInfos; }
  PackInfo* ActivePackInfo() const { return m_activePackInfo; }
  const LevelData* ActiveLevelData() const { return m_activeLevelData; }
  LevelSaveData* ActiveLevelSaveData() const { return m_activeLevelSaveData.get(); }
  bool IsLevelDataAvailable() const { return m_activeLevelData && m_activeLevelSaveData; }
  std::int32_t NumLevelsTillAd() const { return m_numLevelsTillAd; }
  double LastAdTimestamp() const { return m_lastAdTimestamp; }

  // Makes the level active, opens the game screen and sends "LevelStarted". A level file
  // that does not parse is logged and nothing starts (false).
  bool StartLevel(PackInfo* packInfo, const LevelData& levelData);
  // The level's progress record, made fresh when missing or made for another version of
  // its file. The level must parse.
  LevelSaveData* GetLevelSaveData(const LevelData& levelData);
  // Where a shape's anchor lies now (none: back in the tray); completes the level once
  // every shape lies on the board.
  void SetShapePlaced(const LevelData::Shape& shape, std::optional<CellPos> gridCellPos);
  // Every shape of the active level back into the tray; bought hints stay.
  void ResetActiveLevel();
  // A shape to hint: one not at its own solution and not hinted yet, at random.
  bool TryGetHint(const LevelData::Shape*& shapeToDisplay);

  bool IsLevelCompleted(const LevelData& levelData) const;
  bool IsLevelLocked(const LevelData& levelData) const;
  int GetNumCompletedLevels(const PackInfo& packInfo) const;
  float GetPackProgress(const PackInfo& packInfo) const;
  bool IsPackLocked(const PackInfo& packInfo) const;
  bool TryUnlockPackWithCoins(const PackInfo& packInfo);

  std::string SaveId() const override { return "game"; }
  nlohmann::ordered_json Save() override;
  // Reads the "game" section (done once when the manager wakes).
  void LoadSave();

  const std::set<std::string>& UnlockedPacks() const { return unlockedPacks; }
  const std::map<std::string, std::int32_t>& PackLastCompletedLevel() const { return packLastCompletedLevel; }
  const std::map<std::string, std::shared_ptr<LevelSaveData>>& LevelSaveDatas() const {
    return levelSaveDatas;
  }

  // The hint choice draws from this generator; tests fix its seed.
  void SetRandomSeed(std::uint32_t seed) { m_random.seed(seed); }
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ActiveLevelComplete();
  void SetLevelComplete(const LevelData& levelData);
  void TakeScreenshot();

  std::set<std::string> unlockedPacks;
  std::map<std::string, std::int32_t> packLastCompletedLevel;
  std::map<std::string, std::shared_ptr<LevelSaveData>> levelSaveDatas;

  PackInfo* m_activePackInfo = nullptr;
  const LevelData* m_activeLevelData = nullptr;
  std::shared_ptr<LevelSaveData> m_activeLevelSaveData;
  std::uint64_t m_levelStarts = 0;  // levels started so far; tells a start inside the finish hook
  std::int32_t m_numLevelsTillAd = 0;
  double m_lastAdTimestamp = 0.0;

  std::mt19937 m_random;
  std::vector<int> m_hintCandidates;
};

}  // namespace Tessera::Blocks
