// tessera-tool level dump FILE: the parsed level as one JSON object, or the format error.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "tools/LevelFiles.h"
#include "tools/ToolCommand.h"

namespace Tools {

int RunLevelDump(const Args& args) {
  const Args files = Positionals(args, {});
  if (files.size() != 1) {
    std::fprintf(stderr, "usage: tessera-tool level dump FILE\n");
    return 2;
  }
  auto level = LoadLevelOrReport(files[0]);
  if (!level) return 1;
  std::printf(
      "%s\n",
      LevelToJson(*level).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
  return 0;
}

}  // namespace Tools
