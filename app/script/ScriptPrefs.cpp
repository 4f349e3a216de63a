/*
 * Looks up player data by name and turns it into text that can be compared. A table built from the
 * store's property lists gives each name a type and a read function. FindPref returns a key
 * holding the row's index, and ReadPref uses that index to call the function. NormalisePrefValue
 * sends the expected value through the same formatting as the stored one, so equal values become
 * equal strings. Group counters have no row and are read by their full name.
 */
#include "app/script/ScriptPrefs.h"

#include <cstdio>

#include "engine/util/Number.h"
#include "framework/prefs/PlayerPrefsMgr.h"

namespace Desktop::Script {
namespace {

struct PrefEntry {
  const char* name;
  PrefType type;
  std::string (*read)(PlayerPrefsMgr&);
};

std::string BoolText(bool b) {
  return b ? "true" : "false";
}

// At most 15 significant digits with sign, point and exponent fit the 32 bytes. Values that differ
// only beyond those digits can give the same text.
std::string FloatText(double f) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", f);
  return buffer;
}

// Expanded once for each property in a list. The property's name serves both as the script's key
// and as the accessor to call. The trailing comma lets the lists follow one another in the array.
#define QUILLET_SCRIPT_INT(Name, Key, Default) \
  {#Name, PrefType::Int, [](PlayerPrefsMgr& p) { return std::to_string(p.Name()); }},
#define QUILLET_SCRIPT_BOOL(Name, Key, Default) \
  {#Name, PrefType::Bool, [](PlayerPrefsMgr& p) { return BoolText(p.Name()); }},

// One row per property list; the formatter would run the lists together.
// clang-format off
const PrefEntry kPrefs[] = {
    QUILLET_PREFS_INT_PROPERTIES(QUILLET_SCRIPT_INT)
    QUILLET_PREFS_BOOL_PROPERTIES(QUILLET_SCRIPT_BOOL)
    QUILLET_PREFS_NONZERO_BOOL_PROPERTIES(QUILLET_SCRIPT_BOOL)
    {"TaskList", PrefType::String, [](PlayerPrefsMgr& p) { return p.TaskList(); }},
    {"InstallTime", PrefType::Float, [](PlayerPrefsMgr& p) { return FloatText(p.InstallTime()); }},
    {"NewHandTaskStartTime", PrefType::Date,
     [](PlayerPrefsMgr& p) { return p.NewHandTaskStartTime().ToString(); }},
};
// clang-format on

#undef QUILLET_SCRIPT_INT
#undef QUILLET_SCRIPT_BOOL

// Lottery counters per group: the prefix, then a group number.
const char* const kGroupPrefixes[] = {"TimesInToday_", "TimesLast_"};

}  // namespace

// The wording has to fit after "KEY holds" in the parser's message.
const char* Describe(PrefType type) {
  switch (type) {
    case PrefType::Int:
      return "a whole number";
    case PrefType::Bool:
      return "true or false";
    case PrefType::Float:
      return "a number";
    case PrefType::String:
      return "a text";
    case PrefType::Date:
      return "a date \"yyyy-MM-dd HH:mm:ss\"";
  }
  return "?";
}

std::optional<PrefKey> FindPref(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kPrefs); ++i) {
    // The row number goes into the key, so ReadPref needs no second search.
    if (name == kPrefs[i].name) return PrefKey{std::string(name), kPrefs[i].type, static_cast<int>(i)};
  }
  for (const char* prefix : kGroupPrefixes) {
    const std::string_view p(prefix);
    // The rest of the name must be a whole number from 0: "TimesLast_3" is a key, "TimesLast_x" is
    // not. A name shorter than the prefix fails the comparison before the second substr runs.
    if (name.substr(0, p.size()) == p && Engine::Number::ParseInt<int>(name.substr(p.size()), 0)) {
      return PrefKey{std::string(name), PrefType::Int, -1};
    }
  }
  return std::nullopt;
}

// Built on the first call and kept, so the reference stays valid.
const std::vector<std::string>& PrefNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const PrefEntry& e : kPrefs) out.emplace_back(e.name);
    for (const char* prefix : kGroupPrefixes) out.push_back(std::string(prefix) + "<group>");
    return out;
  }();
  return names;
}

std::optional<std::string> NormalisePrefValue(const PrefKey& key, std::string_view text) {
  switch (key.type) {
    case PrefType::Int:
      if (auto v = Engine::Number::ParseInt<int>(text)) return std::to_string(*v);
      return std::nullopt;
    case PrefType::Bool:
      // Both spellings collapse to the one BoolText gives for stored values.
      if (text == "true" || text == "1") return BoolText(true);
      if (text == "false" || text == "0") return BoolText(false);
      return std::nullopt;
    case PrefType::Float:
      if (auto v = Engine::Number::ParseDouble(text)) return FloatText(*v);
      return std::nullopt;
    case PrefType::String:
      return std::string(text);
    case PrefType::Date:
      if (auto d = DateTime::Parse(text)) return d->ToString();
      return std::nullopt;
  }
  return std::nullopt;
}

std::string ReadPref(const PrefKey& key) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // An index of -1 marks a group counter and falls through to the lookup by name.
  if (key.index >= 0 && key.index < static_cast<int>(std::size(kPrefs))) {
    return kPrefs[key.index].read(prefs);
  }
  // The lottery counters default to 0, as the game reads them.
  return std::to_string(prefs.GetInt(key.name, 0));
}

}  // namespace Desktop::Script
