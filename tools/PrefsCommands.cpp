// tessera-tool prefs dump|get|set|raw: the player data store of a data folder, seen
// through the game's key hashing and value encryption (dump, get, set) or as it lies
// on disk (raw).
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/util/Crypto.h"
#include "engine/util/Number.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {
using Engine::PlayerPrefs;

// Lottery group numbers tried when naming the per-group counter keys.
constexpr int MIN_GROUP = -1;
constexpr int MAX_GROUP = 9999;

// Opens the store of --data-dir. The commands that only look open it read-only and
// insist the folder exists: they never create, rename or write anything. A file that is
// not a store is an error for every command; set refuses to write a fresh store over it.
// 0 when open, else the exit code: 2 for a wrong command line, 1 for an unreadable store.
int OpenStore(const Args& args, const char* command, bool forWriting) {
  const std::string dir = FlagValue(args, "--data-dir");
  if (dir.empty()) {
    std::fprintf(stderr, "prefs %s: --data-dir DIR is required\n", command);
    return 2;
  }
  if (!forWriting && !Engine::Files::IsDirectory(dir)) {
    std::fprintf(stderr, "prefs %s: no data folder at %s\n", command, dir.c_str());
    return 2;
  }
  std::string problem;
  if (!PlayerPrefs::Open(dir, PlayerPrefs::Access::ReadOnly, &problem)) {
    std::fprintf(stderr, "prefs %s: %s is not a preference store (%s); %s\n", command,
                 PlayerPrefs::FilePath().c_str(), problem.c_str(),
                 forWriting ? "refusing to write a new store over it" : "it is left as it is");
    return 1;
  }
  if (forWriting) PlayerPrefs::Open(dir, PlayerPrefs::Access::ReadWrite);
  return 0;
}

std::string Json(const nlohmann::ordered_json& value) {
  return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A key prefs dump shows by name: one of the game's keys or a group's draw counter.
bool IsNamedKey(const std::string& key) {
  for (const auto& known : PlayerPrefsMgr::KnownKeys()) {
    if (known == key) return true;
  }
  for (const char* prefix : {"TimesInToday_", "TimesLast_"}) {
    const std::string start = prefix;
    if (key.rfind(start, 0) != 0) continue;
    if (Engine::Number::ParseInt<int>(std::string_view(key).substr(start.size()), MIN_GROUP, MAX_GROUP)) return true;
  }
  return false;
}

nlohmann::ordered_json Decoded(const std::string& stored) {
  std::optional<std::string> plain = PlayerPrefsMgr::Instance().Decrypt(stored);
  if (plain) return *plain;
  return nlohmann::ordered_json{{"undecodable", stored}};
}
}  // namespace

int PrefsDump(const Args& args) {
  if (int rc = OpenStore(args, "dump", false)) return rc;
  PlayerPrefsMgr::Instance();  // moves old plain keys, as the game would on start
  std::unordered_map<std::string, std::string> nameOf;
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& key : PlayerPrefsMgr::KnownKeys()) {
    const std::string hash = PlayerPrefsMgr::GetHash(key);
    nameOf.emplace(hash, key);
    out[key] = PlayerPrefs::HasKey(hash) ? Decoded(PlayerPrefs::GetString(hash)) : nlohmann::ordered_json();
  }
  for (int group = MIN_GROUP; group <= MAX_GROUP; ++group) {
    for (const char* prefix : {"TimesInToday_", "TimesLast_"}) {
      const std::string key = prefix + std::to_string(group);
      nameOf.emplace(PlayerPrefsMgr::GetHash(key), key);
    }
  }
  // Entries of the known keys are shown above; the rest by name where one fits.
  for (const auto& hash : PlayerPrefs::Keys()) {
    auto named = nameOf.find(hash);
    if (named != nameOf.end() && out.contains(named->second)) continue;
    const std::string label = named != nameOf.end() ? named->second : "#" + hash;
    out[label] = Decoded(PlayerPrefs::GetString(hash));
  }
  std::printf("%s\n", Json(out).c_str());
  return 0;
}

int PrefsGet(const Args& args) {
  const Args positional = Positionals(args, {"--data-dir"});
  if (positional.size() != 1) {
    std::fprintf(stderr, "prefs get: expected one KEY\n");
    return 2;
  }
  if (int rc = OpenStore(args, "get", false)) return rc;
  const std::string& key = positional[0];
  const std::string hash = PlayerPrefsMgr::GetHash(key);
  if (!PlayerPrefs::HasKey(hash)) {
    PlayerPrefsMgr::Instance();  // the key may still be under its old plain name
    if (!PlayerPrefs::HasKey(hash)) {
      std::fprintf(stderr, "prefs get: \"%s\" is not stored\n", key.c_str());
      return 1;
    }
  }
  std::optional<std::string> plain = PlayerPrefsMgr::Instance().Decrypt(PlayerPrefs::GetString(hash));
  if (!plain) {
    std::fprintf(stderr, "prefs get: the stored value of \"%s\" cannot be decoded\n", key.c_str());
    return 1;
  }
  std::fwrite(plain->data(), 1, plain->size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

int PrefsSet(const Args& args) {
  const Args positional = Positionals(args, {"--data-dir"});
  if (positional.size() != 2) {
    std::fprintf(stderr, "prefs set: expected KEY VALUE\n");
    return 2;
  }
  const std::string& key = positional[0];
  const std::string& value = positional[1];
  if (!Engine::Crypto::IsValidUtf8(key) || !Engine::Crypto::IsValidUtf8(value)) {
    std::fprintf(stderr, "prefs set: KEY and VALUE must be UTF-8 text\n");
    return 2;
  }
  if (int rc = OpenStore(args, "set", true)) return rc;
  // Any key may be written (tests and QA plant their own), but a mistyped name would
  // otherwise be written silently and never read by the game.
  if (!IsNamedKey(key)) {
    std::fprintf(stderr,
                 "prefs set: note: \"%s\" is none of the keys prefs dump names; it is written, "
                 "but the game may never read it\n",
                 key.c_str());
  }
  PlayerPrefsMgr::Instance().SetString(key, value);
  if (!PlayerPrefs::Save()) {
    std::fprintf(stderr, "prefs set: the store could not be written to %s\n",
                 PlayerPrefs::FilePath().c_str());
    return 1;
  }
  return 0;
}

int PrefsRaw(const Args& args) {
  if (int rc = OpenStore(args, "raw", false)) return rc;
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& key : PlayerPrefs::Keys()) out[key] = PlayerPrefs::GetString(key);
  std::printf("%s\n", Json(out).c_str());
  return 0;
}
}  // namespace Tools
