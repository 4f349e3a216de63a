#include "tools/SaveCommands.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Files.h"
#include "framework/save/SaveManager.h"
#include "framework/save/Utilities.h"

namespace Tools {

int SaveDecode(const Args& args) {
  const Args files = Positionals(args, {});
  if (files.size() != 1) {
    std::fprintf(stderr, "usage: tessera-tool save decode FILE\n");
    return 2;
  }
  std::string error;
  auto text = Engine::Files::ReadAll(files[0], &error);
  if (!text) {
    std::fprintf(stderr, "save decode: %s\n", error.c_str());
    return 1;
  }
  const std::string json = Tessera::SaveManager::Scramble(*text);
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fputc('\n', stdout);
  // Print it even when broken (that is when one wants to look), but say so: the game
  // reads only a JSON object, so anything else is a failure too.
  if (!Tessera::SaveManager::ParseSaveText(json, &error)) {
    std::fprintf(stderr, "save decode: %s is not a save the game can read with this build's mask (%s)\n",
                 files[0].c_str(), error.c_str());
    return 1;
  }
  return 0;
}

int SaveEncode(const Args& args) {
  const std::string out = FlagValue(args, "--out");
  if (!Positionals(args, {"--out"}).empty() || (HasFlag(args, "--out") && out.empty())) {
    std::fprintf(stderr, "usage: tessera-tool save encode [--out FILE] < JSON\n");
    return 2;
  }
  const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  std::string error;
  auto parsed = Tessera::SaveManager::ParseSaveText(input, &error);
  if (!parsed) {
    std::fprintf(stderr, "save encode: stdin is not a save the game can read (%s)\n", error.c_str());
    return 1;
  }
  // Written in the game's own compact form, so the game reads it back unchanged.
  const std::string scrambled =
      Tessera::SaveManager::Scramble(Tessera::Utilities::ConvertToJsonString(*parsed, false));
  if (out.empty()) {
    const bool written = std::fwrite(scrambled.data(), 1, scrambled.size(), stdout) == scrambled.size() &&
                         std::fflush(stdout) == 0;
    if (!written) std::fprintf(stderr, "save encode: cannot write to stdout\n");
    return written ? 0 : 1;
  }
  // Replaced in one step: a tool killed halfway leaves the old file.
  if (!Engine::Files::WriteAtomic(out, scrambled, &error)) {
    std::fprintf(stderr, "save encode: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace Tools
