/*
 * Gathers the sections of registered saveables into one JSON object and writes it, scrambled, to a
 * single file; loading reverses those steps and hands out sections by id. An entry is either live,
 * asked for its state at each save, or kept, holding the last state of an object that
 * unregistered. Saves come from the end-of-frame hook when one is wanted, from a pause and from
 * the manager's destruction. A save is all or nothing: any failing section stops it before the
 * file is touched.
 */
#include "framework/save/SaveManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/util/JsonDepth.h"
#include "framework/save/Utilities.h"

namespace Tessera {

using nlohmann::ordered_json;

// A registered saveable, or the last state of one that went away (saveable null).
struct SaveManager::Entry {
  ISaveable* saveable = nullptr;
  // Filled by Unregister; a live entry leaves both kept fields empty.
  std::string keptId;
  ordered_json keptSection;
};

ISaveable::~ISaveable() {
  // The derived object is already gone here, so SaveId() and Save() can no longer be called;
  // Forget only compares the pointer.
  SaveManager::Forget(this);
}

SaveManager::SaveManager() {
  SetReceivesUpdates(false);
}
SaveManager::~SaveManager() {
  // The hook captures this, so it must not outlive the manager. OnDestroy zeroes the handle, which
  // keeps it from being removed twice.
  if (m_frameHook) Engine::App::RemoveHook(m_frameHook);
}

std::size_t SaveManager::SaveableCount() const {
  return saveables.size();
}

std::string SaveManager::SaveFilePath() {
  return Engine::Resources::PersistentDataPath() + "/save.txt";
}

std::string SaveManager::Scramble(const std::string& text) {
  // Used for both writing and reading, so applying it twice with the same key has to give the text
  // back.
  return Utilities::EncryptDecrypt(text, key);
}

void SaveManager::Register(ISaveable* saveable) {
  if (!saveable) return;
  const std::string id = saveable->SaveId();
  // A returning object replaces the kept state of its id; with both in the list, Save() would
  // refuse the duplicate id.
  std::erase_if(saveables, [&](const Entry& e) { return !e.saveable && e.keptId == id; });
  saveables.push_back(Entry{saveable, {}, {}});
}

void SaveManager::Unregister(ISaveable* saveable) {
  for (Entry& e : saveables) {
    // Kept entries have a null saveable, so a null argument would match them and be called
    // through.
    if (e.saveable != saveable || !saveable) continue;
    e.keptId = saveable->SaveId();
    try {
      e.keptSection = saveable->Save();
    } catch (const std::exception& ex) {
      Engine::Log::Error("[SaveManager] " + e.keptId + " could not give its last state: " + ex.what());
      // The section is written as null, which RegisterAndLoad treats as no saved state.
      e.keptSection = nullptr;
    }
    e.saveable = nullptr;
  }
}

void SaveManager::UnregisterFromInstance(ISaveable* saveable) {
  // Instance() searches the scene and warns when it finds nothing, so Exists() is asked first.
  if (Exists()) Instance()->Unregister(saveable);
}

void SaveManager::Forget(ISaveable* saveable) {
  if (!Exists()) return;
  auto& list = Instance()->saveables;
  // Kept entries hold null and do not match, so an object's last state outlives the object.
  std::erase_if(list, [saveable](const Entry& e) { return e.saveable == saveable; });
}

std::optional<ordered_json> SaveManager::ParseSaveText(const std::string& json, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<ordered_json> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Deep nesting parses, but the first copy of it would overflow the stack.
  std::string depthError;
  if (!Engine::JsonDepth::Check(json, &depthError)) return fail(depthError);
  ordered_json parsed = ordered_json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return fail("not valid JSON");
  if (!parsed.is_object()) return fail("not a JSON object");
  return parsed;
}

std::optional<ordered_json> SaveManager::RegisterAndLoad(ISaveable* owner) {
  SaveManager* saves = Instance();
  if (!saves) return std::nullopt;
  saves->Register(owner);
  auto saved = saves->LoadSave(*owner);
  if (!saved || !saved->is_object()) return std::nullopt;
  return saved;
}

std::optional<ordered_json> SaveManager::LoadSave(const ISaveable& saveable) {
  return LoadSave(saveable.SaveId());
}

std::optional<ordered_json> SaveManager::LoadSave(const std::string& saveId) {
  // Parsed once and kept for later sections. A missing or unreadable file leaves it unset, so the
  // next call tries again.
  if (!loadedSave) {
    const std::string path = SaveFilePath();
    if (!Engine::Files::Exists(path)) return std::nullopt;
    std::string error;
    auto text = Engine::Files::ReadAll(path, &error);
    if (!text) {
      Engine::Log::Warning("[SaveManager] cannot read " + path + ": " + error);
      return std::nullopt;
    }
    std::optional<ordered_json> parsed = ParseSaveText(Scramble(*text), &error);
    if (!parsed) {
      Engine::Log::Warning("[SaveManager] " + path + " is not a save file (" + error + "); starting from defaults");
      return std::nullopt;
    }
    loadedSave = std::make_unique<ordered_json>(std::move(*parsed));
  }
  auto it = loadedSave->find(saveId);
  if (it == loadedSave->end()) return std::nullopt;
  return *it;
}

void SaveManager::SaveSoonOnInstance() {
  if (Exists()) Instance()->SaveSoon();
}

bool SaveManager::Save() {
  // A failed write is not retried every frame: the next change or pause tries again.
  m_saveWanted = false;
  ordered_json sections = ordered_json::object();
  // An index still works if a SaveId() or Save() call registers another object and the vector
  // moves.
  for (std::size_t i = 0; i < saveables.size(); ++i) {
    ISaveable* live = saveables[i].saveable;
    const std::string id = live ? live->SaveId() : saveables[i].keptId;
    if (sections.contains(id)) {
      Engine::Log::Error("[SaveManager] Save failed: two saveables use the save id \"" + id + "\"");
      return false;
    }
    if (!live) {
      sections[id] = saveables[i].keptSection;
      continue;
    }
    try {
      ordered_json section = live->Save();
      sections[id] = std::move(section);
    } catch (const std::exception& ex) {
      Engine::Log::Error("[SaveManager] Save failed: \"" + id + "\" threw: " + ex.what());
      return false;
    }
  }
  const std::string path = SaveFilePath();
  std::string error;
  if (!Engine::Files::WriteAtomic(path, Scramble(Utilities::ConvertToJsonString(sections, false)), &error)) {
    Engine::Log::Error("[SaveManager] Save failed: cannot write " + path + ": " + error);
    return false;
  }
  return true;
}

void SaveManager::Awake() {
  SingletonComponent<SaveManager>::Awake();
  // A later manager that is not the instance gets no hook, and a repeated Awake adds no second
  // one.
  if (!isInitialized || m_frameHook) return;
  m_frameHook = Engine::App::AddHook(Engine::FramePhase::EndOfFrame, [this] {
    // However often a save is wanted during a frame, it is written once at the end.
    if (m_saveWanted) Save();
  });
}

void SaveManager::Start() {
  Engine::Log::Info("Save file path: " + SaveFilePath());
}

void SaveManager::OnApplicationPause(bool paused) {
  // A manager that is not the instance must not save, or its own list would replace the real file.
  if (paused && isInitialized) Save();
}

void SaveManager::OnDestroy() {
  if (m_frameHook) Engine::App::RemoveHook(m_frameHook);
  m_frameHook = 0;
  // Last chance to write a save still wanted, since the hook is gone by now.
  if (isInitialized) Save();
}

}  // namespace Tessera
