// ConfigMgr: the configuration tables of the game (content/Data/<Table>.json), read
// once per run into typed records, and the message table that maps text keys to the
// texts the player sees.
//
// Ownership and lifetime: the manager owns every record it builds; a table is built on
// its first use and stays for the process, so pointers handed out stay valid for the
// whole run (a table replaced by an explicit LoadConfig keeps its old records alive).
// The message table is read when the manager is made. Main thread only.
//
// A table that is missing or unreadable becomes an empty table with one error line; a
// lookup in it then reports the missing key. Nothing here throws into the caller.
//
// Adding a table type is one header: a record derived from AbstractConfig with a
// TABLE_NAME (its own table, also used when a call names no table), a default value for
// each field and a Read that names the JSON members:
//
//   struct LotteryCfg : AbstractConfig {
//     static constexpr const char* TABLE_NAME = "LotteryCfg";
//     static constexpr const char* TYPE_NAME = "Modules.Lottery.LotteryCfg";  // optional
//     std::int32_t key = 0, group = 0;
//     int Key() const override { return key; }
//     void Read(const ConfigFields& in) { in.Field("key", key); in.Field("group", group); }
//   };
//
//   ConfigMgr::Instance().GetAllConfig<LotteryCfg>("DailyRewardCfg");
//
// TYPE_NAME is the name that missing-key errors of GetConfig<T> show (TABLE_NAME if
// absent). One record type may serve several tables; one table has one record type.
#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/config/ConfigFields.h"
#include "framework/config/IConfig.h"
#include "framework/config/MessageCfg.h"

struct GlobalCfg;

template <class T>
concept ConfigRecord = std::derived_from<T, IConfig> && std::default_initializable<T> &&
    requires(T& record, const ConfigFields& in) {
  { T::TABLE_NAME } -> std::convertible_to<std::string_view>;
  record.Read(in);
};

// File content in the stored (scrambled) form, for a table that does not come from the
// content folder.
struct ConfigBytes {
  std::string_view data;
};

// One built table: records in file order (duplicates dropped) and an index by key.
class ConfigTable {
 public:
  const IConfig* Find(int key) const;
  const std::vector<std::unique_ptr<IConfig>>& Records() const { return m_records; }
  std::size_t Size() const { return m_records.size(); }
  std::type_index RecordType() const { return m_type; }

 private:
  friend class ConfigMgr;
  explicit ConfigTable(std::type_index type) : m_type(type) {}
  std::vector<std::unique_ptr<IConfig>> m_records;
  std::unordered_map<int, const IConfig*> m_byKey;
  std::type_index m_type;
};

class ConfigMgr {
 public:
  static constexpr const char* MESSAGE_TABLE = "MessageCfg";
  static constexpr const char* DATA_FOLDER = "Data/";

  // The game's manager, made (with its message table) on first use.
  static ConfigMgr& Instance();

  // A manager of its own over the current content root (tools and tests); the game uses
  // Instance(). The key is the 8-character scrambling key.
  explicit ConfigMgr(std::u16string_view key = {});
  ConfigMgr(const ConfigMgr&) = delete;
  ConfigMgr& operator=(const ConfigMgr&) = delete;
  ~ConfigMgr();

  // The record with key from T's own table, or nullptr (logged).
  template <ConfigRecord T>
  const T* GetConfig(int key) {
    return static_cast<const T*>(Lookup(Table<T>({}), key, TypeName<T>()));
  }
  // The same from a named table.
  template <ConfigRecord T>
  const T* GetConfigByTable(std::string_view tableName, int key) {
    return static_cast<const T*>(Lookup(Table<T>(tableName), key, TableName<T>(tableName)));
  }
  // Every record of the table (empty name: T's own table) that passes filter, in file
  // order.
  template <ConfigRecord T>
  std::vector<const T*> GetAllConfig(std::string_view tableName = {},
                                     const ConfigFilterDelegate& filter = {}) {
    return Select<T>(Table<T>(tableName), filter);
  }
  // As above; a table not yet cached is built from data instead of its file.
  template <ConfigRecord T>
  std::vector<const T*> GetAllConfig(ConfigBytes data, std::string_view tableName = {},
                                     const ConfigFilterDelegate& filter = {}) {
    const std::string_view name = TableName<T>(tableName);
    const ConfigTable* table = Cached(name, Type<T>());
    return Select<T>(table ? *table : Build(name, data.data, Type<T>(), name), filter);
  }
  // Builds the table now (from its file, or from data) and caches it in place of any
  // earlier table of that name.
  template <ConfigRecord T>
  const ConfigTable& LoadConfig(std::string_view tableName) {
    return BuildFromFile(TableName<T>(tableName), Type<T>());
  }
  template <ConfigRecord T>
  const ConfigTable& LoadConfig(std::string_view tableName, ConfigBytes data) {
    const std::string_view name = TableName<T>(tableName);
    return Build(name, data.data, Type<T>(), name);
  }

  // The stored bytes of the resource "Data/" + tableName, or nullopt (logged).
  std::optional<std::string> LoadFile(std::string_view tableName);

  // The record with key 1 of "GlobalCfg", or nullptr.
  const GlobalCfg* Global();

  // The text for key; the empty string for an empty key (silently) or an unknown key
  // (logged). The reference stays valid for the manager's lifetime.
  const std::string& GetMessage(std::string_view key) const;
  std::size_t MessageCount() const { return m_MessageMapping.size(); }

 private:
  struct RecordType {
    std::type_index id;
    const char* typeName;
    std::unique_ptr<IConfig> (*make)(const ConfigFields&);
  };
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  template <ConfigRecord T>
  static std::unique_ptr<IConfig> Make(const ConfigFields& in) {
    auto record = std::make_unique<T>();
    record->Read(in);
    return record;
  }
  template <ConfigRecord T>
  static const char* TypeName() {
    if constexpr (requires { T::TYPE_NAME; }) {
      return T::TYPE_NAME;
    } else {
      return T::TABLE_NAME;
    }
  }
  template <ConfigRecord T>
  static const RecordType& Type() {
    static const RecordType type{std::type_index(typeid(T)), TypeName<T>(), &Make<T>};
    return type;
  }
  template <ConfigRecord T>
  static std::string_view TableName(std::string_view tableName) {
    return tableName.empty() ? std::string_view(T::TABLE_NAME) : tableName;
  }
  template <ConfigRecord T>
  const ConfigTable& Table(std::string_view tableName) {
    const std::string_view name = TableName<T>(tableName);
    const ConfigTable* table = Cached(name, Type<T>());
    return table ? *table : BuildFromFile(name, Type<T>());
  }
  template <ConfigRecord T>
  static std::vector<const T*> Select(const ConfigTable& table, const ConfigFilterDelegate& filter) {
    std::vector<const T*> out;
    if (table.RecordType() != std::type_index(typeid(T))) return out;
    out.reserve(table.Size());
    for (const auto& record : table.Records()) {
      if (!filter || filter(*record)) out.push_back(static_cast<const T*>(record.get()));
    }
    return out;
  }

  // The cached table of that name, or nullptr. A table cached with another record type
  // is a bug in the caller: asserted, then answered as an empty table.
  const ConfigTable* Cached(std::string_view name, const RecordType& type);
  // Builds from the table's file; a missing or unreadable file gives an empty table.
  const ConfigTable& BuildFromFile(std::string_view name, const RecordType& type);
  // Builds from stored bytes and caches the result; origin names them in error lines.
  const ConfigTable& Build(std::string_view name, std::string_view bytes, const RecordType& type,
                           std::string_view origin);
  const ConfigTable& Store(std::string_view name, std::unique_ptr<ConfigTable> table);
  const IConfig* Lookup(const ConfigTable& table, int key, std::string_view shownName) const;
  void LoadMessages();

  std::u16string m_key;
  std::unordered_map<std::string, std::unique_ptr<ConfigTable>, StringHash, std::equal_to<>> m_AllCfgMapping;
  // Tables replaced by LoadConfig: kept so records handed out earlier stay valid.
  std::vector<std::unique_ptr<ConfigTable>> m_replaced;
  std::unordered_map<std::string, MessageCfg, StringHash, std::equal_to<>> m_MessageMapping;
  ConfigTable m_empty{std::type_index(typeid(void))};
};
