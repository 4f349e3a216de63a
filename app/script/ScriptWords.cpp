#include "app/script/ScriptWords.h"

namespace Desktop::Script {
namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}
}  // namespace

bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    while (i < n && IsBlank(line[i])) ++i;
    if (i >= n) break;
    std::string word;
    if (line[i] != '"') {
      while (i < n && !IsBlank(line[i])) word += line[i++];
      words.push_back(std::move(word));
      continue;
    }
    const std::size_t open = i++;
    bool closed = false;
    while (i < n) {
      const char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
        word += line[i++];
        continue;
      }
      word += c;
    }
    if (!closed) {
      error = "the quote at column " + std::to_string(open + 1) + " is not closed";
      return false;
    }
    if (i < n && !IsBlank(line[i])) {
      error = "a closing quote must end its word (column " + std::to_string(i) + ")";
      return false;
    }
    words.push_back(std::move(word));
  }
  return true;
}

}  // namespace Desktop::Script
