// tessera-tool: the content command line. Each command lives in its own file and is
// listed once in CommandTable.cpp. Commands print results on stdout, errors on
// stderr, and return the process exit code (2 for a wrong command line, 1 for bad input
// files or a failed check).
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tools {

using Args = std::vector<std::string>;

struct ToolCommand {
  const char* group;  // "level", "save", "table", "prefs", "board"
  const char* name;   // "dump", "validate", ...
  const char* usage;  // arguments after "group name"
  int (*run)(const Args& args);
};

const std::vector<ToolCommand>& AllCommands();

// Value after "--flag" in args, or fallback when absent.
std::string FlagValue(const Args& args, const std::string& flag, const std::string& fallback = "");
bool HasFlag(const Args& args, const std::string& flag);
// Arguments that are neither flags nor flag values (flags listed in valueFlags take a value).
Args Positionals(const Args& args, const std::vector<std::string>& valueFlags);

// Numbers on the command line are read strictly (engine/util/Number.h): the whole text is
// the number and it lies in [min, max], so "5x", "" and "-3" for a size are refused. On a
// bad value these print one line on stderr, "COMMAND: NAME "TEXT" is not a whole number
// (from MIN to MAX)", and return nullopt; the caller then returns 2.
std::optional<int> IntArg(const char* command, const std::string& name, const std::string& text, int min,
                          int max);
std::optional<float> FloatArg(const char* command, const std::string& name, const std::string& text,
                              float min, float max);
// "X,Y": two numbers, each in [min, max].
std::optional<std::pair<int, int>> IntPairArg(const char* command, const std::string& name,
                                              const std::string& text, int min, int max);
std::optional<std::pair<float, float>> FloatPairArg(const char* command, const std::string& name,
                                                    const std::string& text, float min, float max);

// An optional numeric flag: true when it is absent (out keeps its default) or holds a good
// value (stored in out); false after the error line of IntArg / FloatArg. A flag given
// last, without its value, is an error too.
bool IntFlag(const char* command, const Args& args, const std::string& flag, int min, int max, int& out);
bool FloatFlag(const char* command, const Args& args, const std::string& flag, float min, float max,
               float& out);

// The bytes of an input file; nullopt with "cannot open|read PATH: reason" in error when it
// cannot be read (a folder is an error, not an empty text).
std::optional<std::string> ReadInputFile(const std::string& path, std::string* error);

}  // namespace Tools
