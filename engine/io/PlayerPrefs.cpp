#include "engine/io/PlayerPrefs.h"

#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/util/Crypto.h"

namespace Engine {

// File layout:
//   {"format": 1, "prefs": {key: value, ...}, "binary": {base64 key: base64 value, ...}}
// JSON strings must be UTF-8, so an entry whose key or value is not goes to "binary"
// with both sides in Base64; "binary" is left out when empty.
namespace {
constexpr int FORMAT = 1;

struct Store {
  bool open = false;
  std::string path;
  std::map<std::string, std::string> entries;
  bool dirty = false;
  bool lastWriteFailed = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string Serialize(const std::map<std::string, std::string>& entries) {
  nlohmann::json prefs = nlohmann::json::object();
  nlohmann::json binary = nlohmann::json::object();
  for (const auto& [key, value] : entries) {
    if (Crypto::IsValidUtf8(key) && Crypto::IsValidUtf8(value)) {
      prefs[key] = value;
    } else {
      binary[Crypto::Base64Encode(key)] = Crypto::Base64Encode(value);
    }
  }
  nlohmann::json root = {{"format", FORMAT}, {"prefs", std::move(prefs)}};
  if (!binary.empty()) root["binary"] = std::move(binary);
  return root.dump(1) + "\n";
}

// Fills entries from the file text; false with a reason when the text is not a store.
bool Parse(const std::string& text, std::map<std::string, std::string>& entries, std::string& reason) {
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
  if (format == root.end() || !format->is_number_integer() || format->get<int>() != FORMAT) {
    reason = "unknown format";
    return false;
  }
  auto prefs = root.find("prefs");
  if (prefs == root.end() || !prefs->is_object()) {
    reason = "\"prefs\" is not an object";
    return false;
  }
  for (auto it = prefs->begin(); it != prefs->end(); ++it) {
    if (!it.value().is_string()) {
      reason = "value of \"" + it.key() + "\" is not a string";
      return false;
    }
    entries[it.key()] = it.value().get<std::string>();
  }
  auto binary = root.find("binary");
  if (binary != root.end()) {
    if (!binary->is_object()) {
      reason = "\"binary\" is not an object";
      return false;
    }
    for (auto it = binary->begin(); it != binary->end(); ++it) {
      std::optional<std::string> key = Crypto::Base64Decode(it.key());
      std::optional<std::string> value =
          it.value().is_string() ? Crypto::Base64Decode(it.value().get<std::string>()) : std::nullopt;
      if (!key || !value) {
        reason = "a \"binary\" entry is not Base64";
        return false;
      }
      entries[*key] = *value;
    }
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

void Load(const std::string& dir) {
  Store& s = TheStore();
  s = Store{};
  Files::CreateDirectories(dir);
  s.path = Files::Join(dir, PlayerPrefs::FILE_NAME);
  s.open = true;
  if (!Files::Exists(s.path)) return;
  std::string error;
  std::optional<std::string> text = Files::ReadAll(s.path, &error);
  std::map<std::string, std::string> entries;
  if (!text) {
    KeepAside(s.path, error);
  } else if (!Parse(*text, entries, error)) {
    KeepAside(s.path, error);
  } else {
    s.entries = std::move(entries);
  }
}

Store& OpenStore() {
  Store& s = TheStore();
  if (!s.open) Load(Resources::PersistentDataPath());
  return s;
}

bool Write(Store& s) {
  std::string error;
  if (!Files::WriteAtomic(s.path, Serialize(s.entries), &error)) {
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
  auto [it, inserted] = s.entries.try_emplace(key, value);
  if (!inserted) {
    if (it->second == value) return;
    it->second = value;
  }
  s.dirty = true;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = OpenStore();
  if (s.entries.erase(key) != 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = OpenStore();
  if (s.entries.empty()) return;
  s.entries.clear();
  s.dirty = true;
}

bool PlayerPrefs::Save() {
  Store& s = TheStore();
  if (!s.open || !s.dirty) return true;
  return Write(s);
}

void PlayerPrefs::FlushIfDirty() {
  Store& s = TheStore();
  if (s.open && s.dirty) Write(s);
}

std::vector<std::string> PlayerPrefs::Keys() {
  const Store& s = OpenStore();
  std::vector<std::string> keys;
  keys.reserve(s.entries.size());
  for (const auto& entry : s.entries) keys.push_back(entry.first);
  return keys;
}

void PlayerPrefs::Open(const std::string& dir) {
  FlushIfDirty();
  Load(dir);
}

void PlayerPrefs::Close() {
  FlushIfDirty();
  TheStore() = Store{};
}

std::string PlayerPrefs::FilePath() {
  return OpenStore().path;
}

}  // namespace Engine
