#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/util/Crypto.h"
#include "engine/util/JsonDepth.h"

namespace Engine {

// File layout:
//   {"format": 1, "prefs": {key: value, ...}, "binary": {base64 key: base64 value, ...}}
// JSON strings must be UTF-8, so an entry whose key or value is not goes to "binary"
// with both sides in Base64; "binary" is left out when empty.
namespace {
constexpr std::uint64_t FORMAT = 1;

// An entry of the file that cannot be read, written back as it was found.
struct KeptEntry {
  bool inBinary = false;                // member of "binary" rather than "prefs"
  std::string fileKey;                  // its member name in the file
  std::optional<std::string> storeKey;  // the key it stands for, when that can be read
  nlohmann::json value;
};

struct Store {
  bool open = false;
  bool readOnly = false;
  std::string path;
  std::map<std::string, std::string> entries;
  std::vector<KeptEntry> kept;
  bool dirty = false;
  bool lastWriteFailed = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Drops a kept unreadable entry once its key gets a new value or is deleted.
bool ForgetKept(Store& s, const std::string& key) {
  return std::erase_if(s.kept, [&](const KeptEntry& e) { return e.storeKey == key; }) != 0;
}

std::string Serialize(const Store& s) {
  nlohmann::json prefs = nlohmann::json::object();
  nlohmann::json binary = nlohmann::json::object();
  for (const auto& [key, value] : s.entries) {
    if (Crypto::IsValidUtf8(key) && Crypto::IsValidUtf8(value)) {
      prefs[key] = value;
    } else {
      binary[Crypto::Base64Encode(key)] = Crypto::Base64Encode(value);
    }
  }
  for (const KeptEntry& e : s.kept) (e.inBinary ? binary : prefs).emplace(e.fileKey, e.value);
  nlohmann::json root = {{"format", FORMAT}, {"prefs", std::move(prefs)}};
  if (!binary.empty()) root["binary"] = std::move(binary);
  return root.dump(1) + "\n";
}

struct Parsed {
  std::map<std::string, std::string> entries;
  std::vector<KeptEntry> kept;
  std::vector<std::string> reasons;  // why each kept entry cannot be read, in order
};

// Fills parsed from the file text; false with a reason when the text is not a store.
bool Parse(const std::string& text, Parsed& parsed, std::string& reason) {
  if (!JsonDepth::Check(text, &reason)) return false;
  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    reason = "not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    reason = "not a JSON object";
    return false;
  }
  auto format = root.find("format");
  // Compared as the unsigned number it is: 4294967297 must not pass as 1.
  if (format == root.end() || !format->is_number_unsigned() || format->get<std::uint64_t>() != FORMAT) {
    reason = format == root.end() ? std::string("no \"format\"") : "unknown format " + format->dump();
    return false;
  }
  auto prefs = root.find("prefs");
  if (prefs == root.end() || !prefs->is_object()) {
    reason = "\"prefs\" is not an object";
    return false;
  }
  auto binary = root.find("binary");
  if (binary != root.end() && !binary->is_object()) {
    reason = "\"binary\" is not an object";
    return false;
  }
  for (auto it = prefs->begin(); it != prefs->end(); ++it) {
    if (it.value().is_string()) {
      parsed.entries[it.key()] = it.value().get<std::string>();
    } else {
      parsed.kept.push_back({false, it.key(), it.key(), std::move(it.value())});
      parsed.reasons.push_back("its value is not a string");
    }
  }
  if (binary == root.end()) return true;
  for (auto it = binary->begin(); it != binary->end(); ++it) {
    std::optional<std::string> key = Crypto::Base64Decode(it.key());
    std::optional<std::string> value =
        it.value().is_string() ? Crypto::Base64Decode(it.value().get<std::string>()) : std::nullopt;
    if (key && value) {
      parsed.entries[*key] = *value;
      continue;
    }
    parsed.kept.push_back({true, it.key(), key, std::move(it.value())});
    parsed.reasons.push_back(key ? "its value is not Base64 text" : "its key is not Base64");
  }
  return true;
}

// Moves an unusable file out of the way so the player's data can still be recovered.
void KeepAside(const std::string& path, const std::string& reason) {
  const std::string base = path + ".broken-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = base;
  for (int n = 2; Files::Exists(target); ++n) target = base + "-" + std::to_string(n);
  std::string error;
  if (Files::Rename(path, target, &error)) {
    Log::Error(Log::Format("[PlayerPrefs] ", path, " cannot be used (", reason, "); kept as ", target,
                           ", starting with empty preferences"));
  } else {
    Log::Error(Log::Format("[PlayerPrefs] ", path, " cannot be used (", reason,
                           ") and cannot be kept aside (", error, "); starting with empty preferences"));
  }
}

bool Load(const std::string& dir, PlayerPrefs::Access access, std::string* problem) {
  Store& s = TheStore();
  s = Store{};
  s.readOnly = access == PlayerPrefs::Access::ReadOnly;
  if (!s.readOnly) Files::CreateDirectories(dir);
  s.path = Files::Join(dir, PlayerPrefs::FILE_NAME);
  s.open = true;
  if (!Files::Exists(s.path)) return true;
  std::string error;
  std::optional<std::string> text = Files::ReadAll(s.path, &error);
  Parsed parsed;
  if (text && Parse(*text, parsed, error)) {
    // A readable entry wins over an unreadable one for the same key (both can be in a file
    // edited by hand: one in "prefs", one in "binary").
    for (std::size_t i = 0; i < parsed.kept.size(); ++i) {
      const KeptEntry& e = parsed.kept[i];
      if (e.storeKey && parsed.entries.count(*e.storeKey)) continue;
      // Named by its store key where that is text (a "binary" key is Base64 in the file).
      const std::string where = e.inBinary ? " (\"binary\" member \"" + e.fileKey + "\")" : std::string();
      const bool keyIsText = e.storeKey && Crypto::IsValidUtf8(*e.storeKey);
      Log::Warning(Log::Format("[PlayerPrefs] entry \"", keyIsText ? *e.storeKey : e.fileKey, "\"", where, " of ", s.path,
                               " cannot be read (", parsed.reasons[i],
                               "); it reads as absent and is kept in the file as it is"));
      s.kept.push_back(std::move(parsed.kept[i]));
    }
    s.entries = std::move(parsed.entries);
    return true;
  }
  if (problem) *problem = error;
  if (!s.readOnly) KeepAside(s.path, error);
  return false;
}

Store& OpenStore() {
  Store& s = TheStore();
  if (!s.open) Load(Resources::PersistentDataPath(), PlayerPrefs::Access::ReadWrite, nullptr);
  return s;
}

bool Write(Store& s) {
  if (s.readOnly) {
    Log::Error(Log::Format("[PlayerPrefs] ", s.path, " was opened read-only; nothing is written"));
    return false;
  }
  std::string error;
  if (!Files::WriteAtomic(s.path, Serialize(s), &error)) {
    // Logged once per run of failures; the changes stay pending and are retried.
    if (!s.lastWriteFailed) Log::Error(Log::Format("[PlayerPrefs] cannot save preferences: ", error));
    s.lastWriteFailed = true;
    return false;
  }
  if (s.lastWriteFailed) Log::Info(Log::Format("[PlayerPrefs] preferences saved again to ", s.path));
  s.lastWriteFailed = false;
  s.dirty = false;
  return true;
}
}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
  return OpenStore().entries.count(key) != 0;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const Store& s = OpenStore();
  auto it = s.entries.find(key);
  return it == s.entries.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Store& s = OpenStore();
  const bool replacedKept = !s.kept.empty() && ForgetKept(s, key);
  auto [it, inserted] = s.entries.try_emplace(key, value);
  if (!inserted) {
    if (it->second == value && !replacedKept) return;
    it->second = value;
  }
  s.dirty = true;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = OpenStore();
  const bool removedKept = !s.kept.empty() && ForgetKept(s, key);
  if (s.entries.erase(key) != 0 || removedKept) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = OpenStore();
  if (s.entries.empty() && s.kept.empty()) return;
  s.entries.clear();
  s.kept.clear();
  s.dirty = true;
}

bool PlayerPrefs::Save() {
  Store& s = TheStore();
  if (!s.open || !s.dirty) return true;
  return Write(s);
}

void PlayerPrefs::FlushIfDirty() {
  Store& s = TheStore();
  if (s.open && s.dirty && !s.readOnly) Write(s);
}

std::vector<std::string> PlayerPrefs::Keys() {
  const Store& s = OpenStore();
  std::vector<std::string> keys;
  keys.reserve(s.entries.size());
  for (const auto& entry : s.entries) keys.push_back(entry.first);
  return keys;
}

std::vector<std::string> PlayerPrefs::UnreadableKeys() {
  const Store& s = OpenStore();
  std::vector<std::string> keys;
  keys.reserve(s.kept.size());
  for (const KeptEntry& e : s.kept) keys.push_back(e.storeKey.value_or(e.fileKey));
  std::sort(keys.begin(), keys.end());
  return keys;
}

bool PlayerPrefs::Open(const std::string& dir, Access access, std::string* problem) {
  FlushIfDirty();
  return Load(dir, access, problem);
}

void PlayerPrefs::Close() {
  FlushIfDirty();
  TheStore() = Store{};
}

std::string PlayerPrefs::FilePath() {
  return OpenStore().path;
}

}  // namespace Engine
