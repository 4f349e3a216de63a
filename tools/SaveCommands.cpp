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
  // Print it even when broken (that is when one wants to look), but say so.
  if (nlohmann::ordered_json::parse(json, nullptr, false).is_discarded()) {
    std::fprintf(stderr, "save decode: %s does not hold valid JSON with this build's mask\n",
                 files[0].c_str());
    return 1;
  }
  return 0;
}

int SaveEncode(const Args& /*args*/) {
  const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  auto parsed = nlohmann::ordered_json::parse(input, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    std::fprintf(stderr, "save encode: stdin is not a JSON object\n");
    return 1;
  }
  // Written in the game's own compact form, so the game reads it back unchanged.
  const std::string out =
      Tessera::SaveManager::Scramble(Tessera::Utilities::ConvertToJsonString(parsed, false));
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace Tools
