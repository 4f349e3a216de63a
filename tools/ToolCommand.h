// tessera-tool: the content command line. Each command lives in its own file and is
// listed once in CommandTable.cpp. Commands print results on stdout, errors on
// stderr, and return the process exit code.
#pragma once
#include <string>
#include <vector>

namespace Tools {

using Args = std::vector<std::string>;

struct ToolCommand {
  const char* group;   // "level", "save", "table", "prefs", "board"
  const char* name;    // "dump", "validate", ...
  const char* usage;   // arguments after "group name"
  int (*run)(const Args& args);
};

const std::vector<ToolCommand>& AllCommands();

// Value after "--flag" in args, or fallback when absent.
std::string FlagValue(const Args& args, const std::string& flag, const std::string& fallback = "");
bool HasFlag(const Args& args, const std::string& flag);
// Arguments that are neither flags nor flag values (flags listed in valueFlags take a value).
Args Positionals(const Args& args, const std::vector<std::string>& valueFlags);

}  // namespace Tools
