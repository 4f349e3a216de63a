/*
 * Loads scrambled JSON tables, turns them into typed records and answers lookups by key. A table
 * request first asks Cached; on a miss the bytes go through Build, where ReadRecords unscrambles
 * and parses them, and Store files the result under its name. Messages take the same ReadRecords
 * path once, in the constructor, into a map of their own. Load failures are logged and end as
 * empty tables.
 */
#include "framework/config/ConfigMgr.h"

#include <cassert>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/config/ConfigText.h"
#include "framework/config/GlobalCfg.h"

using Engine::Log;

namespace {

// GetMessage returns a reference to this when it has no text, so it must outlive the call.
const std::string EMPTY_TEXT;

// Used only to name the source in error lines; LoadFile resolves the path without the extension.
std::string FileOrigin(std::string_view tableName) {
  return std::string(ConfigMgr::DATA_FOLDER) + std::string(tableName) + ".json";
}

// Unscrambles and parses stored bytes as a JSON array of objects and hands each object
// to read, in file order. Any failure (bad bytes, bad JSON, a member of the wrong kind)
// logs one error line naming origin and the place, and returns false.
bool ReadRecords(std::string_view bytes, std::u16string_view key, std::string_view origin,
                 const std::function<void(const ConfigFields&)>& read) {
  std::string reason;
  // Declared outside the try so that the handler can name the record that failed.
  std::size_t index = 0;
  try {
    auto text = ConfigText::Unscramble(bytes, key, &reason);
    if (text) {
      const nlohmann::json root = nlohmann::json::parse(*text);
      if (!root.is_array()) {
        reason = "the text is not a JSON array";
      } else {
        for (; index < root.size(); ++index) {
          const nlohmann::json& object = root[index];
          if (!object.is_object()) throw ConfigFieldError("not a JSON object");
          // Records before a bad one have already been handed over when this returns false, so
          // callers collect into a temporary list and drop it on failure.
          read(ConfigFields(object));
        }
        return true;
      }
    }
  } catch (const ConfigFieldError& e) {
    reason = "record " + std::to_string(index) + ": " + e.what();
  } catch (const std::exception& e) {
    reason = e.what();
  }
  Log::Error(Log::Format("[ConfigMgr] ", origin, " is not a readable table: ", reason));
  return false;
}

}  // namespace

const IConfig* ConfigTable::Find(int key) const {
  auto it = m_byKey.find(key);
  return it == m_byKey.end() ? nullptr : it->second;
}

ConfigMgr& ConfigMgr::Instance() {
  static ConfigMgr instance;
  return instance;
}

// An empty key selects the one from BuildKey. m_key has to be set before LoadMessages, which
// unscrambles with it.
ConfigMgr::ConfigMgr(std::u16string_view key) : m_key(key.empty() ? ConfigText::BuildKey() : key) {
  assert(m_key.size() == ConfigText::KEY_LENGTH);
  LoadMessages();
}

ConfigMgr::~ConfigMgr() = default;

void ConfigMgr::LoadMessages() {
  auto bytes = LoadFile(MESSAGE_TABLE);
  if (!bytes) return;
  std::vector<MessageCfg> rows;
  const bool ok = ReadRecords(*bytes, m_key, FileOrigin(MESSAGE_TABLE), [&](const ConfigFields& in) {
    MessageCfg row;
    row.Read(in);
    rows.push_back(std::move(row));
  });
  if (!ok) return;
  m_MessageMapping.reserve(rows.size());
  for (auto& row : rows) {
    // The first row with a key wins; later ones are logged and dropped.
    if (m_MessageMapping.contains(row.key)) {
      Log::Error(Log::Format("MessageCfg.json中，key=", row.key, "，有重复"));
      continue;
    }
    // Copied out first, because the row is moved into the map as the value and takes its own key
    // along.
    std::string key = row.key;
    m_MessageMapping.emplace(std::move(key), std::move(row));
  }
}

std::optional<std::string> ConfigMgr::LoadFile(std::string_view tableName) {
  const std::string path = std::string(DATA_FOLDER) + std::string(tableName);
  const std::string file = Engine::Resources::Resolve(path);
  if (file.empty()) {
    Log::Error("load json config file fail! path=" + path);
    return std::nullopt;
  }
  std::string reason;
  auto bytes = Engine::Files::ReadAll(file, &reason);
  if (!bytes) Log::Error("load json config file fail! path=" + path + " (" + reason + ")");
  return bytes;
}

// Gives three answers: nullptr tells the caller to build the table, a cached table is returned as
// it is, and a table of another record type yields m_empty. That type check is what makes the
// static_casts in the header's templates valid.
const ConfigTable* ConfigMgr::Cached(std::string_view name, const RecordType& type) {
  auto it = m_AllCfgMapping.find(name);
  if (it == m_AllCfgMapping.end()) return nullptr;
  if (it->second->RecordType() != type.id) {
    Log::Error(Log::Format("[ConfigMgr] table ", name, " does not hold ", type.typeName, " records"));
    assert(false && "one table is read with two record types");
    return &m_empty;
  }
  return it->second.get();
}

const ConfigTable& ConfigMgr::BuildFromFile(std::string_view name, const RecordType& type) {
  auto bytes = LoadFile(name);
  // The empty table is cached too, so later lookups do not try the file again. It is built with
  // new because the constructor is private and make_unique cannot reach it.
  if (!bytes) return Store(name, std::unique_ptr<ConfigTable>(new ConfigTable(type.id)));
  return Build(name, *bytes, type, FileOrigin(name));
}

const ConfigTable& ConfigMgr::Build(std::string_view name, std::string_view bytes, const RecordType& type,
                                    std::string_view origin) {
  std::vector<std::unique_ptr<IConfig>> parsed;
  const bool ok =
      ReadRecords(bytes, m_key, origin, [&](const ConfigFields& in) { parsed.push_back(type.make(in)); });
  std::unique_ptr<ConfigTable> table(new ConfigTable(type.id));
  if (ok) {
    table->m_records.reserve(parsed.size());
    table->m_byKey.reserve(parsed.size());
    for (auto& record : parsed) {
      // Runs before Key() is read and before the table is stored, so callers only see completed
      // records.
      record->OnComplete();
      if (table->m_byKey.contains(record->Key())) {
        Log::Error(Log::Format(name, ".json中，id=", record->Key(), "，有重复"));
        continue;
      }
      // The raw pointer must be taken before the move empties record. It stays valid afterwards,
      // since moving a unique_ptr does not move the object it owns.
      table->m_byKey.emplace(record->Key(), record.get());
      table->m_records.push_back(std::move(record));
    }
  }
  return Store(name, std::move(table));
}

const ConfigTable& ConfigMgr::Store(std::string_view name, std::unique_ptr<ConfigTable> table) {
  auto it = m_AllCfgMapping.find(name);
  if (it == m_AllCfgMapping.end()) {
    it = m_AllCfgMapping.emplace(std::string(name), nullptr).first;
  } else {
    // Keeps the old table alive, since callers may still hold pointers to its records.
    m_replaced.push_back(std::move(it->second));
  }
  it->second = std::move(table);
  return *it->second;
}

// Find stays silent on a missing key; the error is logged here, under the name the caller chose to
// show.
const IConfig* ConfigMgr::Lookup(const ConfigTable& table, int key, std::string_view shownName) const {
  const IConfig* record = table.Find(key);
  if (!record) Log::Error(Log::Format("表", shownName, "上没有此数据", key));
  return record;
}

const GlobalCfg* ConfigMgr::Global() {
  // Builds the GlobalCfg table on the first call; a missing record is logged by Lookup.
  return GetConfig<GlobalCfg>(1);
}

const std::string& ConfigMgr::GetMessage(std::string_view key) const {
  if (key.empty()) return EMPTY_TEXT;
  auto it = m_MessageMapping.find(key);
  if (it == m_MessageMapping.end()) {
    Log::Error(Log::Format("MessageCfg.json中，key=", key, "，不存在"));
    return EMPTY_TEXT;
  }
  // The map is filled only during construction and never changed later, which keeps this reference
  // valid.
  return it->second.message;
}
