#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "tools/ToolCommand.h"

namespace Tools {

std::string FlagValue(const Args& args, const std::string& flag, const std::string& fallback) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == flag) return args[i + 1];
  }
  return fallback;
}

bool HasFlag(const Args& args, const std::string& flag) {
  for (const auto& a : args) {
    if (a == flag) return true;
  }
  return false;
}

Args Positionals(const Args& args, const std::vector<std::string>& valueFlags) {
  Args out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) == 0) {
      for (const auto& f : valueFlags) {
        if (f == a) {
          ++i;
          break;
        }
      }
      continue;
    }
    out.push_back(a);
  }
  return out;
}

}  // namespace Tools

namespace {
void PrintUsage() {
  std::fprintf(stderr, "usage: tessera-tool GROUP COMMAND [ARGS]\n");
  for (const auto& c : Tools::AllCommands()) {
    std::fprintf(stderr, "  tessera-tool %s %s %s\n", c.group, c.name, c.usage);
  }
}
}  // namespace

int main(int argc, char** argv) {
  // Tools print their results on stdout; engine log lines stay on stderr.
  if (argc < 3) {
    PrintUsage();
    return 2;
  }
  const std::string group = argv[1], name = argv[2];
  Tools::Args args(argv + 3, argv + argc);
  for (const auto& c : Tools::AllCommands()) {
    if (group == c.group && name == c.name) return c.run(args);
  }
  std::fprintf(stderr, "tessera-tool: unknown command \"%s %s\"\n", group.c_str(), name.c_str());
  PrintUsage();
  return 2;
}
