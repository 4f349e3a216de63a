// Config: what devhost answers and how it behaves, as one JSON document of settings.
// The built-in defaults (DefaultDocument) are the schema: every key a configuration
// file or SetSetting may name exists there, and its value there gives the kind of
// value it takes. Keys are dotted paths into the document ("box.switch",
// "video.mode", "draws.1.max"). Three kinds of node:
//   records  (box, chest, bonus, version, video, ...) fixed keys, set one by one;
//   "draws"  a map from lottery group (decimal text) to one draw rule;
//   leaves   strings, whole numbers, booleans, and the arrays "lottery_rows" and
//            "invite.invite_code", which are replaced whole.
// A bad value is refused with a reason and the old value stays; a file is applied key
// by key, so one bad key costs only that key. docs/devhost.md lists every key.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace DevHost {

class Config {
 public:
  Config();

  static const nlohmann::json& DefaultDocument();

  // Applies a configuration file over the defaults. Every fault is logged with the file
  // name and the key; returns false when there was any (what was good still applies).
  bool LoadFile(const std::string& path);
  // Applies a parsed document over the current values (same rules as a file).
  bool Apply(const nlohmann::json& document, const std::string& origin);

  // One key from text, as QA and scripts type it: strings as they are, numbers and
  // booleans ("true", "false", "1", "0", "on", "off") parsed, arrays and objects as JSON.
  bool SetText(const std::string& key, const std::string& text, std::string* error);
  // One key from a JSON value (files, tests).
  bool SetValue(const std::string& key, const nlohmann::json& value, std::string* error);

  const nlohmann::json& Document() const { return m_doc; }
  // The node at a dotted path; null json when there is none.
  const nlohmann::json& At(const std::string& key) const;

  std::string String(const std::string& key) const;
  std::int64_t Int(const std::string& key) const;
  bool Bool(const std::string& key) const;

  // The fault lists ("fault.raise", ...) hold method names separated by commas.
  bool Faulty(const char* list, const std::string& method) const;

 private:
  bool ApplyNode(const nlohmann::json& value, const std::string& key, const std::string& origin);
  nlohmann::json m_doc;
};

}  // namespace DevHost
