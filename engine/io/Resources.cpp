/*
 * Turns extensionless resource paths into files under a content root, and picks the folder for
 * persistent data. Both roots are static strings worked out on first use and then kept, so a
 * setter has to run before the first query to decide the default. LoadText and Exists go through
 * Resolve, which remembers the files it found in s_resolved; List reads the folder afresh on each
 * call.
 */
#include "engine/io/Resources.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
// Tried in this order: the empty entry lets a path that already has its extension match first, and
// "Data/a" finds a.json before a.txt.
const char* const kExtensions[] = {"", ".json", ".txt", ".svg", ".png", ".wav", ".ogg", ".ttf", ".bytes"};

}  // namespace

// Walks both names together, comparing digit runs by value and other characters one by one. "b2"
// sorts before "b10": the b's match, then run "2" is shorter than "10".
bool Resources::NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t i2 = i, j2 = j;
      while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
      while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
      std::string na = a.substr(i, i2 - i), nb = b.substr(j, j2 - j);
      // Strips leading zeros but keeps one digit: for "000" the search gives npos, so size - 1 = 2
      // characters go and "0" stays.
      na.erase(0, std::min(na.find_first_not_of('0'), na.size() - 1));
      nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size() - 1));
      // Without leading zeros the longer run is the larger number, so runs of any length compare
      // without converting them and cannot overflow.
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = i2;
      j = j2;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One name is used up here; the one with less left sorts first. "01" and "1" both have nothing
  // left, so neither is less.
  return a.size() - i < b.size() - j;
}

void Resources::SetContentRoot(const std::string& dir) {
  s_contentRoot = dir;
  // Cached entries hold full paths under the previous root.
  s_resolved.clear();
}

const std::string& Resources::ContentRoot() {
  if (s_contentRoot.empty()) s_contentRoot = FindDefaultContentRoot();
  return s_contentRoot;
}

std::string Resources::FindDefaultContentRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path candidate = exe.parent_path() / "content";
    if (fs::is_directory(candidate, ec)) return candidate.string();
  }
  // Relative, so it depends on the working directory.
  return "content";
}

void Resources::SetPersistentDataPath(const std::string& dir) {
  s_dataPath = dir;
  Files::CreateDirectories(dir);
}

void Resources::SetApplicationName(const std::string& organisation, const std::string& application) {
  s_organisation = organisation;
  s_application = application;
}

std::string Resources::DefaultDataFolder(const std::string& organisation, const std::string& application) {
  if (application.empty()) return {};
#if defined(__linux__) && !defined(__ANDROID__)
  // SDL takes an empty XDG_DATA_HOME as the root folder; the XDG rule is to treat it as unset.
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg) {
    base = xdg;
  } else if (home && *home) {
    base = Files::Join(home, ".local/share");
  } else {
    return {};
  }
  std::string folder = organisation.empty() ? Files::Join(base, application)
                                            : Files::Join(Files::Join(base, organisation), application);
  // A folder that cannot be created counts as none, which sends PersistentDataPath to its
  // fallback.
  return Files::CreateDirectories(folder) ? folder : std::string();
#else
  char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str());
  if (!pref) return {};
  std::string folder = pref;
  // SDL allocated the buffer, so it is copied first and released with SDL's own free.
  SDL_free(pref);
  // SDL ends the path with a separator; dropping it gives the same form as the Linux branch.
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
#endif
}

const std::string& Resources::PersistentDataPath() {
  // Runs once: s_dataPath is never empty afterwards, so a later SetApplicationName does not move
  // the folder.
  if (s_dataPath.empty()) {
    s_dataPath = DefaultDataFolder(s_organisation, s_application);
    if (s_dataPath.empty()) {
      s_dataPath = "data";
      Log::Warning(s_application.empty() ? "no application name is set; keeping data in ./data"
                                         : "no data folder for " + s_application + "; keeping data in ./data");
      Files::CreateDirectories(s_dataPath);
    }
  }
  return s_dataPath;
}

std::string Resources::Resolve(const std::string& resourcePath) {
  auto cached = s_resolved.find(resourcePath);
  if (cached != s_resolved.end()) return cached->second;
  // Resource paths stay inside the content root.
  if (resourcePath.empty() || resourcePath.front() == '/' || resourcePath.find("..") != std::string::npos) {
    return {};
  }
  const std::string base = Files::Join(ContentRoot(), resourcePath);
  std::error_code ec;
  for (const char* ext : kExtensions) {
    std::string candidate = base + ext;
    if (fs::is_regular_file(candidate, ec)) {
      // Only hits are cached. A file added after a miss is found on the next call, while a cached
      // path is returned without checking the disk again until ClearCache or SetContentRoot.
      s_resolved.emplace(resourcePath, candidate);
      return candidate;
    }
  }
  return {};
}

std::optional<std::string> Resources::LoadText(const std::string& resourcePath, std::string* error) {
  std::string file = Resolve(resourcePath);
  if (file.empty()) {
    std::string text = "resource not found: \"" + resourcePath + "\" under " + ContentRoot();
    Log::Error(text);
    if (error) *error = text;
    return std::nullopt;
  }
  std::string readError;
  auto data = Files::ReadAll(file, &readError);
  if (!data) {
    Log::Error(readError);
    if (error) *error = readError;
  }
  return data;
}

std::vector<std::string> Resources::List(const std::string& resourceFolder) {
  std::vector<std::string> names;
  if (resourceFolder.find("..") != std::string::npos) return names;
  std::error_code ec;
  fs::directory_iterator it(Files::Join(ContentRoot(), resourceFolder), ec);
  if (ec) return names;
  for (const auto& entry : it) {
    if (!entry.is_regular_file(ec)) continue;
    // Only the last extension goes: "a.b.json" gives "a.b". Files that differ just in extension,
    // like a.png and a.json, give the same name twice.
    names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end(), NaturalLess);
  return names;
}

void Resources::ClearCache() { s_resolved.clear(); }

}  // namespace Engine
