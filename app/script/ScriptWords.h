// ScriptWords: splits one line of an automation script into words. Words are
// separated by blanks (spaces and tabs); a word in double quotes keeps its blanks
// ("Start the level"), and inside quotes \" is a quote and \\ a backslash. A quote
// opens only at the start of a word, so a quote inside a word is an ordinary letter.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Desktop::Script {

// Fills words (cleared first). False with a reason in error for an unclosed quote or
// a closing quote followed by more letters.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace Desktop::Script
