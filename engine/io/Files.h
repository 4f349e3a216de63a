// Files: whole-file reads and crash-safe whole-file writes.
// WriteAtomic writes a temporary file beside the target, flushes it to disk and
// renames it over the target, so a program killed at any moment leaves either the
// old or the new contents, never a torn file.
#pragma once
#include <optional>
#include <string>

namespace Engine {

class Files {
 public:
  static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
  static bool WriteAtomic(const std::string& path, const std::string& contents, std::string* error = nullptr);
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  static bool CreateDirectories(const std::string& path, std::string* error = nullptr);
  static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool Remove(const std::string& path);
  // Joins with one '/' between the pieces.
  static std::string Join(const std::string& a, const std::string& b);
};

}  // namespace Engine
