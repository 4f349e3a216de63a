// A fresh temporary folder for one test, removed when the test ends.
#pragma once
#include <string>

class TempDir {
 public:
  TempDir();
  // Inside parent instead of the system's temporary folder (falls back to it when parent
  // is not a writable folder).
  explicit TempDir(const std::string& parent);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};
