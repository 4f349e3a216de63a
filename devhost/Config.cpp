/*
 * Holds the settings as a JSON tree that starts as a copy of the built-in defaults and then
 * changes one checked leaf or draw rule at a time. Outside "draws", the defaults are the schema: a
 * key must exist there, and its default decides the kind of value accepted. Files pass through
 * LoadFile, Apply and ApplyNode, typed text through SetText, and both end in SetValue, which alone
 * writes to the tree after construction. A check may rewrite a value into its stored form before
 * SetValue keeps it. Reads walk a dotted key with At and fall back to an empty value.
 */
#include "Config.h"

#include <functional>
#include <unordered_map>

#include "Methods.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/util/Number.h"

using nlohmann::json;

namespace DevHost {
namespace {

// The same settings as the shipped content/Host/devhost.json (a test keeps them equal), so
// a run without that file plays the shipped economy (docs/economy.md). Amounts are
// hundredths of the currency for cash rows, whole points for point rows.
const char* DEFAULTS = R"json({
  "receiver": "NativeBridge",
  "reply_method": "Response",
  "latency_ms": 200,
  "network": true,
  "clock_offset_s": 0,
  "seed": 0,
  "version_code": 1,
  "version_name": "1.0.0",
  "device_info": "{\"model\":\"desktop\",\"os\":\"linux\",\"host\":\"devhost\"}",
  "level_ab": "",
  "lucky_dog_ready": true,
  "slot_ready": true,
  "account": {"currency": "$", "rate": "1", "cash": "0.00", "point": 0},
  "box": {"switch": "1", "open_when": 6, "show_interval": 6},
  "chest": {"switch_norm": "1", "time": 6},
  "bonus": {"cash_open": 4, "cash_interval": 3, "daily_limit": 10},
  "invite": {"switch": "1", "invite_code": [{"invite_code": "QUILLET"}, {"invite_code": "Puzzle2026"}]},
  "version": {"version_num": "1", "version_name": "1.0.0", "down_url": "https://example.com/quillet",
              "content": "Smoother dragging###New treasure chests"},
  "lottery_rows": [
    {"group": 101, "cash": 80, "limitinday": 10, "limittimes": 15, "rewardtype": 0, "lotterytype": 0},
    {"group": 102, "cash": 40, "limitinday": 15, "limittimes": 45, "rewardtype": 0, "lotterytype": 0},
    {"group": 103, "cash": 15, "limitinday": 10, "limittimes": 100, "rewardtype": 0, "lotterytype": 0},
    {"group": 104, "cash": 30, "limitinday": -1, "limittimes": -1, "rewardtype": 1, "lotterytype": 0},
    {"group": 201, "cash": 50, "limitinday": 3, "limittimes": 60, "rewardtype": 0, "lotterytype": 1},
    {"group": 202, "cash": 20, "limitinday": -1, "limittimes": -1, "rewardtype": 1, "lotterytype": 1},
    {"group": 211, "cash": 30, "limitinday": 1, "limittimes": 30, "rewardtype": 0, "lotterytype": 2},
    {"group": 212, "cash": 60, "limitinday": 1, "limittimes": 30, "rewardtype": 0, "lotterytype": 2},
    {"group": 213, "cash": 100, "limitinday": 1, "limittimes": 30, "rewardtype": 0, "lotterytype": 2},
    {"group": 214, "cash": 50, "limitinday": -1, "limittimes": -1, "rewardtype": 1, "lotterytype": 2},
    {"group": 301, "cash": 20, "limitinday": 5, "limittimes": -1, "rewardtype": 0, "lotterytype": 3},
    {"group": 302, "cash": 40, "limitinday": -1, "limittimes": -1, "rewardtype": 1, "lotterytype": 3},
    {"group": 401, "cash": 300, "limitinday": 1, "limittimes": 1, "rewardtype": 0, "lotterytype": 4},
    {"group": 402, "cash": 100, "limitinday": -1, "limittimes": -1, "rewardtype": 1, "lotterytype": 4}
  ],
  "draws": {
    "101": {"reward_type": 0, "min": 60, "max": 100, "limit_in_day": 10, "limit_times": 15},
    "102": {"reward_type": 0, "min": 30, "max": 50, "limit_in_day": 15, "limit_times": 45},
    "103": {"reward_type": 0, "min": 10, "max": 20, "limit_in_day": 10, "limit_times": 100},
    "104": {"reward_type": 1, "min": 20, "max": 40, "limit_in_day": -1, "limit_times": -1}
  },
  "video": {"mode": "panel", "seconds": 15, "auto_seconds": 1, "available": true},
  "interstitial": {"mode": "panel", "auto_seconds": 1, "available": true},
  "banner_height": 150,
  "fault": {"no_reply": "", "late": "", "late_ms": 15000, "malformed": "", "raise": ""}
})json";

// Cuts at every dot and keeps empty parts, so the result has at least one element and parts[0] can
// be read without a size test. "draws.101.max" gives "draws", "101" and "max"; an empty key gives
// one empty part.
std::vector<std::string> SplitKey(const std::string& key) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = key.find('.', start);
    parts.push_back(key.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

// Lets a check report and refuse in one return statement. A null `error` only drops the reason.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// A whole number in [min, max] from a JSON number (6 and 6.0 both count).
std::optional<std::int64_t> WholeNumber(const json& v, std::int64_t min, std::int64_t max) {
  // The JSON library stores a parsed non-negative integer as unsigned, so 9223372036854775808 can
  // arrive here. It is refused before the conversion to signed, which would turn it negative.
  if (v.is_number_integer()) {
    const auto n = v.is_number_unsigned() ? (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)
                                                 ? std::optional<std::int64_t>()
                                                 : std::optional<std::int64_t>(v.get<std::int64_t>()))
                                          : std::optional<std::int64_t>(v.get<std::int64_t>());
    if (!n || *n < min || *n > max) return std::nullopt;
    return n;
  }
  if (v.is_number_float()) return Engine::Number::ToInteger(v.get<double>(), min, max);
  return std::nullopt;
}

using Check = std::function<bool(json& value, std::string* error)>;

// Both ends are included. The bounds are captured by value because the returned function stays in
// the Checks table long after this call ends.
Check IntRange(std::int64_t min, std::int64_t max) {
  return [min, max](json& v, std::string* error) {
    auto n = WholeNumber(v, min, max);
    if (!n) {
      return Fail(error, "needs a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    // Storing the converted integer matters for input like 6.0: Int reads only integer nodes and
    // would return 0 for a float left in the tree.
    v = *n;
    return true;
  };
}

// The comparison is exact, so case and spaces count. The closure keeps its own copy of the list,
// which also supplies the choices named in the refusal, as in "needs one of panel, watch, close".
Check OneOf(std::vector<std::string> allowed) {
  return [allowed](json& v, std::string* error) {
    if (!v.is_string()) return Fail(error, "needs text");
    for (const auto& a : allowed) {
      if (v.get<std::string>() == a) return true;
    }
    std::string list;
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
    return Fail(error, "needs one of " + list);
  };
}

// The parse only decides whether the text is accepted. The text itself is kept as given, so "0.00"
// does not lose its decimals.
Check NumberText(double min) {
  return [min](json& v, std::string* error) {
    if (v.is_number()) v = v.dump();
    if (!v.is_string()) return Fail(error, "needs a number");
    if (!Engine::Number::ParseDouble(v.get<std::string>(), min)) return Fail(error, "needs a number");
    return true;
  };
}

// Empty text passes and means that no method is listed. Names are not trimmed, so "a, b" looks up
// " b" with its space. A trailing comma leaves an empty last name, which is looked up like the
// others.
bool CheckMethodList(json& v, std::string* error) {
  if (!v.is_string()) return Fail(error, "needs method names separated by commas");
  const std::string text = v.get<std::string>();
  std::size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    const std::size_t comma = text.find(',', start);
    const std::string name =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (name != "*" && !IsHostMethod(name)) return Fail(error, "no host method named \"" + name + "\"");
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

// An empty array passes, and fields beyond the six are kept unread. Numbers are rewritten in place
// as integers; that happens in SetValue's copy, so a bad row halfway through leaves the stored
// rows as they were.
bool CheckRows(json& v, std::string* error) {
  if (!v.is_array()) return Fail(error, "needs a JSON array of rows");
  static const char* FIELDS[] = {"group", "cash", "limitinday", "limittimes", "rewardtype", "lotterytype"};
  for (std::size_t i = 0; i < v.size(); ++i) {
    json& row = v[i];
    if (!row.is_object()) return Fail(error, "row " + std::to_string(i) + " is not an object");
    for (const char* f : FIELDS) {
      auto it = row.find(f);
      if (it == row.end()) return Fail(error, "row " + std::to_string(i) + " has no \"" + f + "\"");
      auto n = WholeNumber(*it, INT32_MIN, INT32_MAX);
      if (!n) return Fail(error, "row " + std::to_string(i) + ": \"" + f + "\" needs a whole number");
      *it = *n;
    }
  }
  return true;
}

bool CheckCodes(json& v, std::string* error) {
  if (!v.is_array()) return Fail(error, "needs a JSON array of {\"invite_code\": TEXT}");
  for (std::size_t i = 0; i < v.size(); ++i) {
    // The order of the tests matters: indexing by name throws on an entry that is not an object,
    // and on an object without the key it would insert a null.
    if (!v[i].is_object() || !v[i].contains("invite_code") || !v[i]["invite_code"].is_string())
      return Fail(error, "entry " + std::to_string(i) + " needs a text \"invite_code\"");
  }
  return true;
}

// Accepts exactly five fields, since a rule is stored complete. `v` is replaced only after every
// test has passed, with the numbers in integer form.
bool CheckDrawRule(json& v, std::string* error) {
  if (!v.is_object())
    return Fail(error, "needs a JSON object with reward_type, min, max, limit_in_day, limit_times");
  const std::pair<const char*, std::pair<std::int64_t, std::int64_t>> fields[] = {
      {"reward_type", {0, 2}},
      {"min", {0, INT32_MAX}},
      {"max", {0, INT32_MAX}},
      {"limit_in_day", {-1, INT32_MAX}},
      {"limit_times", {-1, INT32_MAX}}};
  json clean = json::object();
  for (const auto& [name, range] : fields) {
    auto it = v.find(name);
    if (it == v.end()) return Fail(error, std::string("has no \"") + name + "\"");
    auto n = WholeNumber(*it, range.first, range.second);
    if (!n) {
      return Fail(error, std::string("\"") + name + "\" needs a whole number from " +
                             std::to_string(range.first) + " to " + std::to_string(range.second));
    }
    clean[name] = *n;
  }
  // By now `clean` holds all five known names, so it serves as the list against which stray or
  // misspelled fields are found.
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (!clean.contains(it.key())) return Fail(error, "unknown field \"" + it.key() + "\"");
  }
  // Equal amounts are allowed and give a fixed prize range; min 120 with max 100 is refused.
  if (clean["min"].get<std::int64_t>() > clean["max"].get<std::int64_t>())
    return Fail(error, "min is above max");
  v = std::move(clean);
  return true;
}

// Checks beyond the kind of value the default has.
const std::unordered_map<std::string, Check>& Checks() {
  // Built once, on the first call. SetValue looks a check up by the full dotted key, so an entry
  // must be spelled exactly like its path in DEFAULTS. A key without an entry is still held to the
  // kind of its default. Draw rules are absent because SetValue sends them to CheckDrawRule.
  static const std::unordered_map<std::string, Check> checks = {
      {"receiver",
       [](json& v, std::string* e) {
         return v.is_string() && !v.get<std::string>().empty() ? true : Fail(e, "needs an object name");
       }},
      {"reply_method", OneOf({"Response", "ResponseAsync"})},
      {"latency_ms", IntRange(0, 600000)},
      {"clock_offset_s", IntRange(-3153600000LL, 3153600000LL)},
      {"seed", IntRange(0, INT64_MAX)},
      {"version_code", IntRange(INT32_MIN, INT32_MAX)},
      {"account.rate", NumberText(-1e12)},
      {"account.cash", NumberText(0)},
      {"account.point", IntRange(INT32_MIN, INT32_MAX)},
      {"box.open_when", IntRange(INT32_MIN, INT32_MAX)},
      {"box.show_interval", IntRange(INT32_MIN, INT32_MAX)},
      {"chest.time", IntRange(INT32_MIN, INT32_MAX)},
      {"bonus.cash_open", IntRange(INT32_MIN, INT32_MAX)},
      {"bonus.cash_interval", IntRange(INT32_MIN, INT32_MAX)},
      {"bonus.daily_limit", IntRange(INT32_MIN, INT32_MAX)},
      {"invite.invite_code", CheckCodes},
      {"lottery_rows", CheckRows},
      {"video.mode", OneOf({"panel", "watch", "close"})},
      {"video.seconds", IntRange(1, 600)},
      {"video.auto_seconds", IntRange(0, 600)},
      {"interstitial.mode", OneOf({"panel", "auto"})},
      {"interstitial.auto_seconds", IntRange(0, 600)},
      {"banner_height", IntRange(40, 600)},
      {"fault.no_reply", CheckMethodList},
      {"fault.late", CheckMethodList},
      {"fault.malformed", CheckMethodList},
      {"fault.raise", CheckMethodList},
      {"fault.late_ms", IntRange(0, 600000)},
  };
  return checks;
}

// Words the refusal when SameKind fails; it is given the default, so the text names what is
// wanted, not what came in.
const char* KindName(const json& v) {
  if (v.is_string()) return "text";
  if (v.is_boolean()) return "true or false";
  if (v.is_number()) return "a whole number";
  if (v.is_array()) return "a JSON array";
  return "a JSON object";
}

// Numbers are compared only as numbers here: 6.5 passes for a numeric setting and is refused
// afterwards by its range check.
bool SameKind(const json& def, const json& v) {
  if (def.is_string()) return v.is_string();
  if (def.is_boolean()) return v.is_boolean();
  if (def.is_number()) return v.is_number();
  if (def.is_array()) return v.is_array();
  return v.is_object();
}

}  // namespace

const json& Config::DefaultDocument() {
  // Parsed once and kept for the whole run, so references and pointers into it stay valid.
  static const json doc = json::parse(DEFAULTS);
  return doc;
}

// Each Config gets its own copy, so later changes never reach the shared defaults. Keep the
// parentheses: with braces the JSON library can take the document as the single element of a new
// array.
Config::Config() : m_doc(DefaultDocument()) {}

// The result refers into m_doc, not to a copy, so it should not be held across a SetValue that may
// replace or erase that node. "video.mode.x" yields the null node, because "video.mode" is text
// and has no children.
const json& Config::At(const std::string& key) const {
  // Static, so that the reference returned for a missing key outlives the call.
  static const json none;
  const json* node = &m_doc;
  for (const auto& part : SplitKey(key)) {
    if (!node->is_object()) return none;
    auto it = node->find(part);
    if (it == node->end()) return none;
    node = &*it;
  }
  return *node;
}

// A missing key and a node of another kind both give empty text, so a caller cannot tell them from
// a setting that is empty.
std::string Config::String(const std::string& key) const {
  const json& v = At(key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

// Gives 0 for a missing key and for anything but an integer node, floats included.
std::int64_t Config::Int(const std::string& key) const {
  const json& v = At(key);
  return v.is_number_integer() ? v.get<std::int64_t>() : 0;
}

bool Config::Bool(const std::string& key) const {
  const json& v = At(key);
  return v.is_boolean() && v.get<bool>();
}

// `list` is the last part of the key, so "raise" reads "fault.raise". An entry "*" matches every
// method; other entries must match the whole name. For "a,b" and method "b", the first pass
// compares "a", the second starts after the comma and finds "b".
bool Config::Faulty(const char* list, const std::string& method) const {
  const std::string text = String(std::string("fault.") + list);
  if (text.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // The view points into `text`, a local copy that lives through the loop, so no string is built
    // for each entry.
    const std::string_view name =
        std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (name == "*" || name == method) return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

// Works on a copy of the input and writes to m_doc only as the last step of each path, so a
// refusal at any point leaves the old value whole.
bool Config::SetValue(const std::string& key, const json& input, std::string* error) {
  const auto parts = SplitKey(key);
  const json& defaults = DefaultDocument();
  json value = input;
  // Catches "" and also keys that begin with a dot, such as ".mode".
  if (parts.empty() || parts[0].empty()) return Fail(error, "empty setting name");

  // "draws.GROUP" and "draws.GROUP.FIELD": the map of draw rules.
  if (parts[0] == "draws") {
    if (parts.size() == 1) return Fail(error, "name a group: draws.GROUP");
    // Group names are map keys in text form but must parse as a 32-bit number, so "draws.abc"
    // cannot create an entry.
    if (!Engine::Number::ParseInt<std::int32_t>(parts[1]))
      return Fail(error, "draws needs a lottery group number, not \"" + parts[1] + "\"");
    json& rules = m_doc["draws"];
    if (parts.size() == 2) {
      if (value.is_null()) {  // null removes the rule: the group falls back to its row
        rules.erase(parts[1]);
        return true;
      }
      // Fields a rule names replace those of the group's current rule, so a file may
      // change only the limits of a shipped group; the result is checked as a whole.
      if (value.is_object() && rules.contains(parts[1])) {
        // With the shipped rule for group 101, {"max": 120} merges to min 60, max 120 and limits
        // 10 and 15. A name the rule does not know is merged too, and CheckDrawRule then refuses
        // the result.
        json merged = rules[parts[1]];
        merged.update(value);
        value = std::move(merged);
      }
      if (!CheckDrawRule(value, error)) return false;
      rules[parts[1]] = std::move(value);
      return true;
    }
    if (parts.size() > 3) return Fail(error, "unknown setting \"" + key + "\"");
    // A single field cannot start a new rule, because the other four would be missing and the
    // check would fail.
    if (!rules.contains(parts[1]))
      return Fail(error, "no draw rule for group " + parts[1] + " (set draws." + parts[1] +
                             " to a JSON object first)");
    json rule = rules[parts[1]];
    if (!rule.contains(parts[2])) return Fail(error, "unknown setting \"" + key + "\"");
    // The edit is made on a copy and the whole rule is checked again. With min 60 and max 100,
    // setting min to 120 is refused, so to raise both, set max first or pass an object with both.
    rule[parts[2]] = std::move(value);
    if (!CheckDrawRule(rule, error)) return false;
    rules[parts[1]] = std::move(rule);
    return true;
  }

  // Both pointers go down in step, one through the defaults and one through the live tree. The
  // test on `def` must come first, because indexing the non-const tree with an unknown name would
  // add that name to it.
  const json* def = &defaults;
  json* target = &m_doc;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!def->is_object() || !def->contains(parts[i])) return Fail(error, "unknown setting \"" + key + "\"");
    def = &(*def)[parts[i]];
    target = &(*target)[parts[i]];
  }
  // Replacing a whole record could drop keys, and then the live tree would no longer have the
  // shape of the defaults that this walk relies on.
  if (def->is_object()) return Fail(error, "\"" + key + "\" is a group of settings; name one of its keys");
  if (!SameKind(*def, value)) return Fail(error, std::string("needs ") + KindName(*def));
  // The check gets `value` by reference and may convert it, so it has to run before the value is
  // stored.
  auto check = Checks().find(key);
  if (check != Checks().end()) {
    if (!check->second(value, error)) return false;
  } else if (def->is_number()) {
    auto n = WholeNumber(value, INT32_MIN, INT32_MAX);
    if (!n) return Fail(error, "needs a whole number");
    value = *n;
  }
  *target = std::move(value);
  return true;
}

// The kind of the present value decides how the text is read: "1" stays text for "box.switch",
// becomes a number for "latency_ms" and true for "network". Ranges and choices are left to
// SetValue.
bool Config::SetText(const std::string& key, const std::string& text, std::string* error) {
  // Draw keys skip the lookup, so a group without a rule yet is read like one that has one. The
  // conditional gives a temporary, which the const reference keeps alive to the end of the
  // function.
  const json& current = key.rfind("draws.", 0) == 0 ? json() : At(key);
  json value;
  const auto parts = SplitKey(key);
  const bool drawField = parts.size() == 3 && parts[0] == "draws";
  if (drawField || current.is_number()) {
    // Takes the full 64-bit range here, because the narrower limits differ by key and are applied
    // later.
    auto n = Engine::Number::ParseInt64(text, INT64_MIN, INT64_MAX);
    if (!n) return Fail(error, "needs a whole number, not \"" + text + "\"");
    value = *n;
  } else if (current.is_boolean()) {
    if (text == "true" || text == "1" || text == "on") {
      value = true;
    } else if (text == "false" || text == "0" || text == "off") {
      value = false;
    } else {
      return Fail(error, "needs true or false, not \"" + text + "\"");
    }
  } else if (current.is_string()) {
    value = text;
  } else {
    // Arrays, draw rules and anything unknown: JSON text (SetValue names unknown keys).
    try {
      // For a draw group, the text "null" parses to a JSON null, which SetValue takes as removal
      // of the rule.
      value = json::parse(text);
    } catch (const std::exception& e) {
      // A null `current` outside "draws" means the key does not exist. The raw text is then passed
      // on, so that the user reads "unknown setting" and not a complaint about JSON syntax.
      if (!current.is_null() || key.rfind("draws.", 0) == 0)
        return Fail(error, std::string("needs JSON: ") + e.what());
      value = text;
    }
  }
  return SetValue(key, value, error);
}

// Calls itself for each member of a record and hands everything else to SetValue. {"video":
// {"seconds": 20}} arrives as "video", goes down to "video.seconds" and leaves the other video
// keys alone. `origin` is used only in log messages.
bool Config::ApplyNode(const json& value, const std::string& key, const std::string& origin) {
  // Records and the map of draw rules are applied key by key, so a file names only what
  // it changes.
  const json* def = &DefaultDocument();
  // Finds the default for this key. `def` ends as null when the path is unknown, as for a draw
  // group that is not shipped; the key still goes to SetValue, which decides.
  for (const auto& part : SplitKey(key)) {
    auto it = def->is_object() ? def->find(part) : def->end();
    def = it == def->end() ? nullptr : &*it;
    if (!def) break;
  }
  // A draw rule is applied whole: its amounts are checked against each other.
  const bool record = def && def->is_object() && key != "draws" && key.rfind("draws.", 0) != 0;
  if (value.is_object() && (record || key == "draws")) {
    bool ok = true;
    // The call stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, one bad key would skip the rest.
    for (auto it = value.begin(); it != value.end(); ++it)
      ok = ApplyNode(*it, key + "." + it.key(), origin) && ok;
    return ok;
  }
  std::string error;
  if (!SetValue(key, value, &error)) {
    Engine::Log::Error("[DevHost] " + origin + ": setting \"" + key + "\" " + error + "; the default stays");
    return false;
  }
  return true;
}

// Members are applied in turn and earlier ones stay when a later one fails, so false means that
// something was refused, not that nothing changed.
bool Config::Apply(const json& document, const std::string& origin) {
  if (!document.is_object()) {
    Engine::Log::Error("[DevHost] " + origin + ": not a JSON object; using the default settings");
    return false;
  }
  bool ok = true;
  for (auto it = document.begin(); it != document.end(); ++it) {
    const auto& defaults = DefaultDocument();
    // The name is compared whole, so a file has to nest its keys: a top-level "video.mode" is
    // reported as unknown.
    if (!defaults.contains(it.key())) {
      Engine::Log::Error("[DevHost] " + origin + ": unknown setting \"" + it.key() + "\" ignored");
      ok = false;
      continue;
    }
    ok = ApplyNode(*it, it.key(), origin) && ok;
  }
  return ok;
}

// The whole text is parsed before anything is applied, so a syntax error anywhere leaves every
// setting as it was.
bool Config::LoadFile(const std::string& path) {
  std::string error;
  auto text = Engine::Files::ReadAll(path, &error);
  if (!text) {
    Engine::Log::Error("[DevHost] cannot read the host settings " + path + ": " + error +
                       "; using the default settings");
    return false;
  }
  json doc;
  try {
    // The parser throws on malformed text; the exception is turned into a log line and a false
    // result here.
    doc = json::parse(*text);
  } catch (const std::exception& e) {
    Engine::Log::Error("[DevHost] " + path + " is not valid JSON (" + e.what() +
                       "); using the default settings");
    return false;
  }
  return Apply(doc, path);
}

}  // namespace DevHost
