// PlayerPrefs: the platform's persistent string-to-string store (has, get, set,
// delete, delete all, flush). One process-wide store kept in one file, "prefs.json",
// in the data folder. Changes live in memory and mark the store dirty; the file is
// rewritten atomically (temporary file, fsync, rename) only by FlushIfDirty(), which
// the app loop calls at the end of a frame, on pause and on quit, and by Save(). So a
// program killed at any moment leaves the old or the new file, never a torn one.
// A file that cannot be read or parsed is logged, renamed to
// "prefs.json.broken-<unix time>" for recovery, and the store starts empty.
// Keys and values are arbitrary byte strings; they come back exactly as stored.
// Opens lazily in Resources::PersistentDataPath() and lives for the process (or until
// Close); tests and tools call Open(dir).
// Main thread only.
#pragma once
#include <string>
#include <vector>

namespace Engine {

class PlayerPrefs {
 public:
  static constexpr const char* FILE_NAME = "prefs.json";

  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file now if anything changed; false when the write failed (logged, and
  // the changes stay pending for the next flush).
  static bool Save();
  // The end-of-frame / pause / quit hook: a no-op unless something changed.
  static void FlushIfDirty();

  // Every key in the store, sorted (tools that show the store as it is).
  static std::vector<std::string> Keys();

  // Switches to the store file in dir (created if missing), flushing pending changes
  // of the store open so far first.
  static void Open(const std::string& dir);
  // Flushes pending changes and forgets the store; the next call opens it again.
  static void Close();
  // Path of the store file in use (opens the default store when none is open).
  static std::string FilePath();
};

}  // namespace Engine
