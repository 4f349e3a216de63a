/*
 * Runs a level from start to completion and keeps the player's progress between runs. StartLevel
 * checks a level, fetches or creates its progress record and tells the screen and the listeners.
 * SetShapePlaced then writes each drop into that record, and the drop that fills the last empty
 * slot leads into ActiveLevelComplete. Progress of a pack is a single number, its highest
 * completed level index, from which the lock, completion and progress queries are worked out. Save
 * and LoadSave must agree on their JSON keys.
 */
#include "puzzle/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/UiSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SavedNumbers.h"
#include "framework/save/Utilities.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/MobileAdsManager.h"
#include "puzzle/BoardGeometry.h"
#include "puzzle/GameEventManager.h"
#include "puzzle/PuzzleHooks.h"
#include "ui/sound/SoundManager.h"

namespace Tessera::Blocks {
namespace {

// The instance of a service when the scene has one; no warning when it has none.
template <class T>
T* Find() {
  return T::Exists() ? T::Instance() : Engine::World::FindObjectOfType<T>();
}

void PlaySound(const char* id) {
  if (SoundManager* sounds = Find<SoundManager>()) sounds->Play(id);
}

void Send(const char* eventId) {
  if (GameEventManager* events = Find<GameEventManager>()) events->SendEvent(eventId);
}

// Integer of a saved value; anything else, or a number that does not fit, reads as 0.
std::int32_t SavedInt(const nlohmann::ordered_json& j, const char* key) {
  return SavedMember<std::int32_t>(j, key, 0, "[GameManager]");
}

}  // namespace

GameManager::GameManager() : m_random(std::random_device{}()) {}
GameManager::~GameManager() = default;

void GameManager::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "numLevelsForGift", numLevelsForGift);
  Engine::Json::Read(fields, "numCoinsPerGift", numCoinsPerGift);
  Engine::Json::Read(fields, "hintCoinCost", hintCoinCost);
  Engine::Json::Read(fields, "numLevelsBetweenAds", numLevelsBetweenAds);
  Engine::Json::Read(fields, "minTimeBetweenAds", minTimeBetweenAds);
  Engine::Json::Read(fields, "unlockAllPacks", unlockAllPacks);
  Engine::Json::Read(fields, "unlockAllLevels", unlockAllLevels);
  Engine::Json::Read(fields, "freeHints", freeHints);
  auto bundles = fields.find("bundleInfos");
  if (bundles == fields.end()) return;
  if (!bundles->is_array()) {
    Engine::Log::Error("[GameManager] \"bundleInfos\" is not a list");
    return;
  }
  // The old list is dropped only once the new value is known to be a list, so a missing or
  // mistyped entry keeps the bundles already held.
  bundleInfos.clear();
  for (const auto& b : *bundles) {
    BundleInfo bundle;
    std::string error;
    std::vector<std::string> skipped;
    const bool ok = BundleInfo::FromJson(b, bundle, error, skipped);
    for (const auto& why : skipped)
      Engine::Log::Error("[GameManager] bundleInfos: " + why + "; the pack is left out");
    if (!ok) {
      Engine::Log::Error("[GameManager] bundleInfos: " + error + "; the bundle is left out");
      continue;
    }
    bundleInfos.push_back(std::move(bundle));
  }
}

void GameManager::Awake() {
  SingletonComponent<GameManager>::Awake();
  if (!isInitialized) return;
  if (SaveManager* saves = SaveManager::Instance()) saves->Register(this);
  // LoadSave adds to these containers without emptying them, so they are cleared first or old
  // entries would mix with saved ones.
  unlockedPacks.clear();
  packLastCompletedLevel.clear();
  levelSaveDatas.clear();
  LoadSave();
}

void GameManager::OnDestroy() {
  // Awake handed the raw this pointer to the SaveManager; it must be withdrawn before this object
  // goes away.
  SaveManager::UnregisterFromInstance(this);
}

// The S key (a debug key of desktop runs) saves a screenshot.
void GameManager::Update() {
  if (Engine::EventSystem::KeyDown(Engine::Key::S)) TakeScreenshot();
}

void GameManager::TakeScreenshot() {
  const auto ms = static_cast<long long>(std::floor(Utilities::SystemTimeInMilliseconds()));
  const std::string path =
      Engine::Files::Join(Engine::Resources::PersistentDataPath(), std::to_string(ms) + ".png");
  if (Engine::UiSystem::SaveScreenshot(path)) Engine::Log::Info("[GameManager] Screenshot saved: " + path);
}

// Levels ---------------------------------------------------------------------------

bool GameManager::StartLevel(PackInfo* packInfo, const LevelData& levelData) {
  // Everything that can refuse the level is asked before anything changes: a refused
  // level must not count as started (no event, no record, no advert countdown).
  std::string error;
  // Parsing is tried first because Type() and the other getters throw on a level that does not
  // parse.
  if (!levelData.TryParse(&error)) {
    Engine::Log::Error("[GameManager] StartLevel | " + error);
    return false;
  }
  if (!IsKnownBoardKind(levelData.Type())) {
    Engine::Log::Error("[GameManager] StartLevel | " + levelData.Id() + " has a board kind the board cannot draw (" +
                       std::to_string(static_cast<int>(levelData.Type())) + ")");
    return false;
  }
  if (!PuzzleHooks::CanShowLevel(levelData, error)) {
    Engine::Log::Error("[GameManager] StartLevel | " + error);
    return false;
  }
  ++m_levelStarts;
  m_activePackInfo = packInfo;
  m_activeLevelData = &levelData;
  // Called for its effect on the map: afterwards a current record lies under this id, a stale one
  // having been replaced. The next line shares ownership of it, which keeps the record alive when
  // completion erases the map entry.
  GetLevelSaveData(levelData);
  m_activeLevelSaveData = levelSaveDatas[levelData.Id()];

  PuzzleHooks::OpenGameScreen();
  Send(GameEventManager::LevelStarted);

  // Without adverts the countdown only falls; it stops at the bottom instead of wrapping.
  if (m_numLevelsTillAd > std::numeric_limits<std::int32_t>::min()) --m_numLevelsTillAd;
  const double now = Utilities::SystemTimeInMilliseconds();
  // With numLevelsBetweenAds 3 and minTimeBetweenAds 60, the countdown falls from 3 to 2, 1 and 0,
  // and the third start shows an advert if at least 60 * 1000 = 60000 ms have passed since the
  // last one. Countdown and time are set anew only when an advert was shown; otherwise the next
  // start tries again.
  if (m_numLevelsTillAd <= 0 && now - m_lastAdTimestamp >= static_cast<double>(minTimeBetweenAds) * 1000.0) {
    MobileAdsManager* ads = Find<MobileAdsManager>();
    if (ads && ads->ShowInterstitialAd()) {
      m_numLevelsTillAd = numLevelsBetweenAds;
      m_lastAdTimestamp = now;
    }
  }
  return true;
}

// The returned pointer does not own the record; the map does, together with the active level. When
// a record exists, the comparison reads the level's stamp and shapes, which throws
// LevelFormatError if the level does not parse.
LevelSaveData* GameManager::GetLevelSaveData(const LevelData& levelData) {
  auto it = levelSaveDatas.find(levelData.Id());
  if (it != levelSaveDatas.end()) {
    // A record of another count of shapes cannot be from this file, whatever its stamp says.
    if (it->second->timestamp == levelData.Timestamp() &&
        it->second->placedCellPositions.size() == levelData.Shapes().size()) {
      return it->second.get();
    }
    // The stale record has to go before the insert below, because emplace leaves an existing entry
    // as it is.
    levelSaveDatas.erase(it);
  }
  auto fresh = std::make_shared<LevelSaveData>(levelData);
  LevelSaveData* raw = fresh.get();
  levelSaveDatas.emplace(levelData.Id(), std::move(fresh));
  return raw;
}

// Writes the drop into the slot of the shape's index, or empties the slot when no cell is given.
// Overlaps and board edges are not tested here; the caller must pass a position the board has
// accepted.
void GameManager::SetShapePlaced(const LevelData::Shape& shape, std::optional<CellPos> gridCellPos) {
  if (!IsLevelDataAvailable()) {
    Engine::Log::Error("[GameManager] SetShapePlaced | Level data is null");
    return;
  }
  auto& placed = m_activeLevelSaveData->placedCellPositions;
  ENGINE_FAIL_IF(shape.index < 0 || static_cast<std::size_t>(shape.index) >= placed.size(), ,
                 "[GameManager] SetShapePlaced | shape ", shape.index, " is no shape of ",
                 m_activeLevelData->Id());
  auto& slot = placed[static_cast<std::size_t>(shape.index)];
  const std::optional<CellPos> now = gridCellPos ? std::optional<CellPos>(gridCellPos->Copy()) : std::nullopt;
  // Every drop that moves a piece is on disk by the end of the frame, so a game killed
  // without going to the background keeps the board as the player left it. A shape put
  // back where it was changes nothing and writes nothing.
  const bool moved = slot != now;
  slot = now;
  if (moved) SaveManager::SaveSoonOnInstance();
  if (!now) return;
  // Completion asks for filled slots, not for the file's own solution, so another arrangement of
  // the pieces counts as well.
  const bool allPlaced =
      std::all_of(placed.begin(), placed.end(), [](const auto& p) { return p.has_value(); });
  // This stays the last step: the finish hook may start another level, which replaces the active
  // record and can destroy the one that "placed" refers to.
  if (allPlaced) ActiveLevelComplete();
}

// The order matters: the pack's progress rises and the record leaves the map, so that a replay
// begins with an empty board, before the hook and the event let other code see the finished level.
void GameManager::ActiveLevelComplete() {
  ENGINE_FAIL_IF(!m_activeLevelData, , "[GameManager] ActiveLevelComplete | no active level");
  SetLevelComplete(*m_activeLevelData);
  levelSaveDatas.erase(m_activeLevelData->Id());
  SaveManager::SaveSoonOnInstance();
  PlaySound("level-completed");
  const std::uint64_t starts = m_levelStarts;
  PuzzleHooks::LevelFinish();
  // Level play may start the next level from inside the hook (a run that takes every
  // choice at once): that level is the active one now, and it is not complete.
  if (m_levelStarts == starts) Send(GameEventManager::ActiveLevelCompleted);
}

void GameManager::SetLevelComplete(const LevelData& levelData) {
  auto it = packLastCompletedLevel.find(levelData.PackId());
  // -1 stands for a pack without completed levels, so finishing level 0 is recorded too. The
  // stored index only rises: with 4 stored, finishing level 2 changes nothing and finishing level
  // 5 stores 5.
  const std::int32_t last = it == packLastCompletedLevel.end() ? -1 : it->second;
  if (levelData.LevelIndex() > last) packLastCompletedLevel[levelData.PackId()] = levelData.LevelIndex();
}

void GameManager::ResetActiveLevel() {
  if (!IsLevelDataAvailable()) {
    Engine::Log::Error("[GameManager] ResetActiveLevel | Level data is null");
    return;
  }
  for (auto& p : m_activeLevelSaveData->placedCellPositions) {
    if (p) SaveManager::SaveSoonOnInstance();
    p = std::nullopt;
  }
}

// Collects the indices of the shapes that qualify and draws one with equal chance. With four
// shapes, shape 0 at its solution and shape 2 hinted, the candidates are 1 and 3. The result
// points into the active level's shape list. Nothing is recorded here, so the same shape can come
// up again until its index is in hintsPlaced.
bool GameManager::TryGetHint(const LevelData::Shape*& shapeToDisplay) {
  shapeToDisplay = nullptr;
  if (!IsLevelDataAvailable()) {
    Engine::Log::Error("[GameManager] TryUseHint | Level data is null");
    return false;
  }
  const auto& shapes = m_activeLevelData->Shapes();
  const LevelSaveData& record = *m_activeLevelSaveData;
  m_hintCandidates.clear();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    // The two branches differ in type, so this yields a temporary optional, which the reference
    // keeps alive for the loop body.
    const auto& placed = i < record.placedCellPositions.size() ? record.placedCellPositions[i] : std::nullopt;
    const bool atSolution = placed && placed->Equals(shapes[i].Anchor());
    const bool hinted = std::find(record.hintsPlaced.begin(), record.hintsPlaced.end(),
                                  static_cast<int>(i)) != record.hintsPlaced.end();
    if (!atSolution && !hinted) m_hintCandidates.push_back(static_cast<int>(i));
  }
  // An empty list must return here, since the distribution below would get the range 0 to -1.
  if (m_hintCandidates.empty()) return false;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(m_hintCandidates.size()) - 1);
  shapeToDisplay =
      &shapes[static_cast<std::size_t>(m_hintCandidates[static_cast<std::size_t>(pick(m_random))])];
  return true;
}

// Queries ----------------------------------------------------------------------------

bool GameManager::IsLevelCompleted(const LevelData& levelData) const {
  auto it = packLastCompletedLevel.find(levelData.PackId());
  return it != packLastCompletedLevel.end() && levelData.LevelIndex() <= it->second;
}

// The first level of a pack is open, and so is the one right after the last completed. With 4
// stored, level 5 is open (5 < 5 is false) and level 6 is locked (5 < 6 is true).
bool GameManager::IsLevelLocked(const LevelData& levelData) const {
  if (unlockAllLevels) return false;
  if (levelData.LevelIndex() <= 0) return false;
  auto it = packLastCompletedLevel.find(levelData.PackId());
  if (it == packLastCompletedLevel.end()) return true;
  return it->second + 1 < levelData.LevelIndex();
}

int GameManager::GetNumCompletedLevels(const PackInfo& packInfo) const {
  auto it = packLastCompletedLevel.find(packInfo.packId);
  // Level indices start at 0, so a stored 4 means five completed levels.
  return it == packLastCompletedLevel.end() ? 0 : it->second + 1;
}

float GameManager::GetPackProgress(const PackInfo& packInfo) const {
  // A pack without files has no progress to show (and no division by zero).
  if (packInfo.levelFiles.empty()) return 0.f;
  return static_cast<float>(GetNumCompletedLevels(packInfo)) / static_cast<float>(packInfo.levelFiles.size());
}

bool GameManager::IsPackLocked(const PackInfo& packInfo) const {
  if (unlockAllPacks) return false;
  if (packInfo.unlockType == PackUnlockType::Coins) return !unlockedPacks.contains(packInfo.packId);
  return false;
}

bool GameManager::TryUnlockPackWithCoins(const PackInfo& packInfo) {
  CurrencyManager* purse = Find<CurrencyManager>();
  // The coins are taken first and the pack is added only when that succeeds, so a refused payment
  // leaves the unlocked set as it was.
  if (!purse || !purse->TrySpend("coins", packInfo.unlockCoinsAmount)) return false;
  unlockedPacks.insert(packInfo.packId);
  // Paid for: the pack must not be lost to a kill before the next pause.
  SaveManager::SaveSoonOnInstance();
  return true;
}

// Save file --------------------------------------------------------------------------

nlohmann::ordered_json GameManager::Save() {
  using Json = nlohmann::ordered_json;
  // Starting from array() writes an empty set as [] instead of null, which keeps the list form
  // that LoadSave looks for.
  Json unlocked = Json::array();
  for (const auto& id : unlockedPacks) unlocked.push_back(id);
  Json last = Json::array();
  for (const auto& [pack, level] : packLastCompletedLevel) {
    last.push_back(Json{{"pack_id", pack}, {"last_completed_level", level}});
  }
  Json levels = Json::array();
  for (const auto& [id, record] : levelSaveDatas)
    levels.push_back(Json{{"id", id}, {"data", record->Save()}});
  return Json{{"unlocked_packs", std::move(unlocked)},
              {"last_completed", std::move(last)},
              {"level_save_datas", std::move(levels)},
              {"num_levels_till_ad", m_numLevelsTillAd},
              {"last_ad_timestamp", m_lastAdTimestamp}};
}

void GameManager::LoadSave() {
  SaveManager* saves = SaveManager::Exists() ? SaveManager::Instance() : nullptr;
  std::optional<nlohmann::ordered_json> saved;
  if (saves) saved = saves->LoadSave(*this);
  // Without a usable section the countdown starts full and the waiting time starts now, so the
  // first advert keeps both limits.
  if (!saved || !saved->is_object()) {
    m_numLevelsTillAd = numLevelsBetweenAds;
    m_lastAdTimestamp = Utilities::SystemTimeInMilliseconds();
    return;
  }
  const auto& j = *saved;
  if (auto u = j.find("unlocked_packs"); u != j.end() && u->is_array()) {
    for (const auto& id : *u) {
      if (id.is_string()) unlockedPacks.insert(id.get<std::string>());
    }
  }
  if (auto l = j.find("last_completed"); l != j.end() && l->is_array()) {
    for (const auto& entry : *l) {
      if (!entry.is_object()) continue;
      auto pack = entry.find("pack_id");
      if (pack == entry.end() || !pack->is_string()) continue;
      packLastCompletedLevel[pack->get<std::string>()] = SavedInt(entry, "last_completed_level");
    }
  }
  if (auto d = j.find("level_save_datas"); d != j.end() && d->is_array()) {
    for (const auto& entry : *d) {
      if (!entry.is_object()) continue;
      auto id = entry.find("id");
      auto data = entry.find("data");
      if (id == entry.end() || !id->is_string() || data == entry.end()) continue;
      std::string error;
      auto record = LevelSaveData::FromJson(*data, &error);
      if (!record) {
        Engine::Log::Warning("[GameManager] LoadSave | the progress of level " + id->get<std::string>() +
                             " cannot be read (" + error + "); it starts empty");
        continue;
      }
      // The stamp is not compared with the level file here; GetLevelSaveData does that when the
      // level is asked for.
      levelSaveDatas[id->get<std::string>()] = std::make_shared<LevelSaveData>(std::move(*record));
    }
  }
  m_numLevelsTillAd = SavedInt(j, "num_levels_till_ad");
  m_lastAdTimestamp = 0.0;
  if (auto t = j.find("last_ad_timestamp"); t != j.end() && t->is_number())
    m_lastAdTimestamp = t->get<double>();
}

}  // namespace Tessera::Blocks
