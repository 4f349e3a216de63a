// ScriptPrefs: player data as the game reads it, for `expect-pref KEY VALUE`. A key is
// a PlayerPrefsMgr property name (CoinCount, HasRate, TaskList, ...), taken from the
// store's own property tables, or one of the per-group lottery counters
// "TimesInToday_<group>" and "TimesLast_<group>". Reading goes through PlayerPrefsMgr
// with the property's own default, exactly as the game reads it, so a check never
// changes what the game sees later.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Desktop::Script {

enum class PrefType { Int, Bool, Float, String, Date };

struct PrefKey {
  std::string name;  // as written in the script
  PrefType type = PrefType::Int;
  int index = -1;  // entry of the property table, or -1 for a group counter
};

// The key, or nullopt when there is no such property.
std::optional<PrefKey> FindPref(std::string_view name);
// Every property name in table order (docs, error messages).
const std::vector<std::string>& PrefNames();
const char* Describe(PrefType type);

// The expected value in the form ReadPref gives (ints in decimal, booleans "true" or
// "false", dates "yyyy-MM-dd HH:mm:ss", floats as the nearest float); nullopt when the
// text is not a value of the key's type.
std::optional<std::string> NormalisePrefValue(const PrefKey& key, std::string_view text);
// The current value through PlayerPrefsMgr, in the same form.
std::string ReadPref(const PrefKey& key);

}  // namespace Desktop::Script
