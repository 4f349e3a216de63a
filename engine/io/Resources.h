// Resources: content loaded by resource path ("Data/LotteryCfg", "Levels/b1/p1/3",
// "UI/LevelView"), written without extension and resolved under the content root.
// A missing resource is an error the caller gets back (and a log line), never a crash.
// Also knows the persistent data folder where saves, preferences and logs live.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Resources {
 public:
  // Content root: "--content DIR", else "content" next to the executable.
  static void SetContentRoot(const std::string& dir);
  static const std::string& ContentRoot();
  // Finds the content folder next to the executable (argv[0] or /proc/self/exe).
  static std::string FindDefaultContentRoot();

  // Who the program is: names the default data folder. Set by the program before the
  // data folder is first asked for (App::Init sets it from its configuration too).
  static void SetApplicationName(const std::string& organisation, const std::string& application);

  // Persistent data folder: "--data-dir DIR", else the platform's folder for this
  // application's data (DefaultDataFolder). Created if missing.
  static void SetPersistentDataPath(const std::string& dir);
  static const std::string& PersistentDataPath();
  // The platform's data folder for an application: on desktop Linux
  // $XDG_DATA_HOME/ORGANISATION/APPLICATION, where an unset or empty XDG_DATA_HOME means
  // $HOME/.local/share; elsewhere SDL's pref path. Empty when there is none.
  static std::string DefaultDataFolder(const std::string& organisation, const std::string& application);

  // The file behind a resource path: tries the path as given, then with each known
  // extension (.json .txt .svg .png .wav .ogg .ttf). Empty when nothing matches.
  static std::string Resolve(const std::string& resourcePath);
  static bool Exists(const std::string& resourcePath) { return !Resolve(resourcePath).empty(); }

  // Text or bytes of a resource; on failure returns nullopt, sets error and logs it.
  static std::optional<std::string> LoadText(const std::string& resourcePath, std::string* error = nullptr);

  // Names (without extension) of the files directly inside a resource folder, sorted
  // naturally ("2" before "10").
  static std::vector<std::string> List(const std::string& resourceFolder);

  // "2" sorts before "10": runs of digits compare by value.
  static bool NaturalLess(const std::string& a, const std::string& b);

  // Forgets cached lookups (tests that swap content roots).
  static void ClearCache();

 private:
  static inline std::string s_contentRoot;
  static inline std::string s_dataPath;
  static inline std::string s_organisation;
  static inline std::string s_application;
  static inline std::unordered_map<std::string, std::string> s_resolved;
};

}  // namespace Engine
