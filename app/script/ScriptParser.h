// ScriptParser: reads an automation script (docs/script.md) into a Script. Every
// line is checked before anything runs: a command that does not exist, a wrong number
// of words, a number, point, node path, view class, view state or player-data key
// that cannot be read is an error naming the file and the line, "FILE:LINE: reason".
// Parsing needs the view classes registered (the program registers every type first).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/script/Script.h"

namespace Desktop::Script {

// Parses the text of a script; `file` is used in messages. Nullopt with the message in
// error for the first line that does not parse.
std::optional<Script> ParseScript(std::string_view text, const std::string& file, std::string& error);
// Reads and parses a file; an unreadable file is an error at line 0.
std::optional<Script> LoadScript(const std::string& path, std::string& error);

// The command names in the order docs/script.md lists them.
const char* CommandName(Command command);

}  // namespace Desktop::Script
