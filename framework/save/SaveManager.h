// SaveManager: the save file "save.txt" in the persistent data folder: one JSON object
// with a member per registered saveable (save id -> its Save() value, in registration
// order), its text XOR-scrambled with the build's mask (QUILLET_SAVE_XOR_MASK).
//
// Single-instance scene component. It saves when the application goes to the
// background, when it is destroyed, and at the end of a frame in which an owner asked
// for it (SaveSoon: a player's change that must outlive a kill); the file is replaced
// atomically, so a program killed while saving keeps the previous save. Two saveables
// with one save id make a save fail (nothing is written). The file is read once, on the first LoadSave that
// finds it; a file that does not parse, or nests too deeply to be handled safely,
// reads as no sections (the next save replaces it). Only the recorded instance saves: a stray duplicate never overwrites the file.
//
// Place it before the saveables in the scene, so they find it when they wake.
#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/ISaveable.h"
#include "framework/models/SingletonComponent.h"

#ifndef QUILLET_SAVE_XOR_MASK
#error "QUILLET_SAVE_XOR_MASK (the save file's XOR mask) is a build setting; see CMakeLists.txt"
#endif

namespace Tessera {

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  // XOR mask of the file text; only the low 16 bits act.
  static constexpr std::int32_t key =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(QUILLET_SAVE_XOR_MASK));

  SaveManager();
  ~SaveManager() override;

  // The persistent data folder followed by "/save.txt".
  static std::string SaveFilePath();

  // Appends (no duplicate check). Replaces the kept last state of an earlier
  // saveable with the same id (a new owner of that section).
  void Register(ISaveable* saveable);
  // For a saveable going away: its section keeps the value it has now.
  void Unregister(ISaveable* saveable);
  // Unregister on the recorded instance, when there is one (safe at any time).
  static void UnregisterFromInstance(ISaveable* saveable);

  std::optional<nlohmann::ordered_json> LoadSave(const ISaveable& saveable);
  std::optional<nlohmann::ordered_json> LoadSave(const std::string& saveId);
  // What every owner does when it wakes: register with the recorded instance and read its
  // own section back. Nullopt without a manager, without a section, or when the section is
  // not a JSON object.
  static std::optional<nlohmann::ordered_json> RegisterAndLoad(ISaveable* owner);

  // Writes the file now; false (logged) when a save id repeats, a saveable throws or
  // the file cannot be written.
  bool Save();
  // Writes the file at the end of this frame: one write however many changes the frame
  // made, and none in a frame that asked for nothing. Any save before then takes the
  // changes along. SaveSoonOnInstance does it on the recorded instance, when there is one.
  void SaveSoon() { m_saveWanted = true; }
  static void SaveSoonOnInstance();

  std::size_t SaveableCount() const;

  // The scrambled file text of a JSON text and back (the same operation).
  static std::string Scramble(const std::string& text);
  // The unscrambled text of a save file read as what the game accepts: one JSON object,
  // nested no deeper than JsonDepth allows. Nullopt with the reason otherwise.
  static std::optional<nlohmann::ordered_json> ParseSaveText(const std::string& json, std::string* error = nullptr);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  friend class ISaveable;
  static void Forget(ISaveable* saveable);

  struct Entry;
  std::vector<Entry> saveables;
  std::unique_ptr<nlohmann::ordered_json> loadedSave;
  bool m_saveWanted = false;
  int m_frameHook = 0;  // the end-of-frame check of the recorded instance
};

}  // namespace Tessera
