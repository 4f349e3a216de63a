// PlayerPrefs: the platform's persistent string-to-string store (has, get, set,
// delete, delete all, flush). One process-wide store kept in one file, "prefs.json",
// in the data folder. Changes live in memory and mark the store dirty; the file is
// rewritten atomically (temporary file, fsync, rename) only by FlushIfDirty(), which
// the app loop calls at the end of a frame, on pause and on quit, and by Save(). So a
// program killed at any moment leaves the old or the new file, never a torn one.
//
// Damaged files lose as little as possible:
// - an entry that cannot be read (a value that is not a string, a "binary" entry that
//   is not Base64) reads as absent, is logged once with its store key, and is written
//   back verbatim by later saves, so support can still look at it; setting or deleting
//   that key replaces it;
// - only a file that is not a store at all (not JSON, nested too deeply, another shape
//   or format) is renamed to "prefs.json.broken-<unix time>" (its bytes kept for
//   recovery; the log names the copy) and the store starts empty.
// Keys and values are arbitrary byte strings; they come back exactly as stored.
// Opens lazily in Resources::PersistentDataPath() and lives for the process (or until
// Close); tests and tools call Open(dir). Main thread only.
#pragma once
#include <string>
#include <vector>

namespace Engine {

class PlayerPrefs {
 public:
  static constexpr const char* FILE_NAME = "prefs.json";

  // ReadOnly is for tools that only look: it creates, renames and writes nothing.
  enum class Access { ReadWrite, ReadOnly };

  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file now if anything changed; false when the write failed (logged, and
  // the changes stay pending for the next flush), or when a read-only store has changes.
  static bool Save();
  // The end-of-frame / pause / quit hook: a no-op unless something changed.
  static void FlushIfDirty();

  // Every readable key in the store, sorted (tools that show the store as it is).
  static std::vector<std::string> Keys();
  // Store keys of the entries kept verbatim because they cannot be read (a "binary"
  // entry whose key is not Base64 is named by its text in the file).
  static std::vector<std::string> UnreadableKeys();

  // Switches to the store file in dir, flushing pending changes of the store open so
  // far first. ReadWrite creates dir when missing and moves a file that is not a store
  // aside; ReadOnly leaves everything as it is (changes stay in memory).
  // False, with the reason in *problem, when a file was there but is not a store (the
  // store is then empty).
  static bool Open(const std::string& dir, Access access = Access::ReadWrite, std::string* problem = nullptr);
  // Flushes pending changes and forgets the store; the next call opens it again.
  static void Close();
  // Path of the store file in use (opens the default store when none is open).
  static std::string FilePath();
};

}  // namespace Engine
