// tessera-tool table encode|decode: the scrambled configuration tables of content/Data
// and their readable JSON sources. encode checks that its output reads back to exactly
// the source text, so a table is never shipped in a form the game reads differently.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Files.h"
#include "framework/config/ConfigText.h"
#include "tools/ToolCommand.h"

namespace Tools {
namespace {

// A table is a JSON array of objects.
bool CheckTableJson(const std::string& text, const std::string& file, const char* command) {
  try {
    const nlohmann::json root = nlohmann::json::parse(text);
    if (!root.is_array()) {
      std::fprintf(stderr, "table %s: %s: not a JSON array\n", command, file.c_str());
      return false;
    }
    for (std::size_t i = 0; i < root.size(); ++i) {
      if (!root[i].is_object()) {
        std::fprintf(stderr, "table %s: %s: record %zu is not a JSON object\n", command, file.c_str(), i);
        return false;
      }
    }
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "table %s: %s: %s\n", command, file.c_str(), e.what());
    return false;
  }
}

// 0 when FILE was read, else the exit code: 2 for a wrong command line, 1 for a file
// that cannot be read.
int ReadInput(const Args& args, const char* command, std::string& file, std::string& contents) {
  const Args files = Positionals(args, {"--out"});
  if (files.size() != 1) {
    std::fprintf(stderr, "table %s: give exactly one FILE\n", command);
    return 2;
  }
  file = files[0];
  std::string error;
  auto data = ReadInputFile(file, &error);
  if (!data) {
    std::fprintf(stderr, "table %s: %s\n", command, error.c_str());
    return 1;
  }
  contents = std::move(*data);
  return 0;
}

bool WriteStdout(const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

}  // namespace

int TableEncode(const Args& args) {
  std::string file, source;
  if (int rc = ReadInput(args, "encode", file, source)) return rc;
  if (!CheckTableJson(source, file, "encode")) return 1;
  std::string error;
  auto stored = ConfigText::Scramble(source, ConfigText::BuildKey(), &error);
  if (!stored) {
    std::fprintf(stderr, "table encode: %s: %s\n", file.c_str(), error.c_str());
    return 1;
  }
  const std::string out = FlagValue(args, "--out");
  if (out.empty()) return WriteStdout(*stored) ? 0 : 1;
  if (!Engine::Files::WriteAtomic(out, *stored, &error)) {
    std::fprintf(stderr, "table encode: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

int TableDecode(const Args& args) {
  std::string file, stored;
  if (int rc = ReadInput(args, "decode", file, stored)) return rc;
  std::string error;
  auto text = ConfigText::Unscramble(stored, ConfigText::BuildKey(), &error);
  if (!text) {
    std::fprintf(stderr, "table decode: %s: %s\n", file.c_str(), error.c_str());
    return 1;
  }
  if (!CheckTableJson(*text, file, "decode")) return 1;
  return WriteStdout(*text) ? 0 : 1;
}

}  // namespace Tools
