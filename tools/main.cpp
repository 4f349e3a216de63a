// tessera-tool main: picks the command named by the first two arguments.
#include <cstdio>
#include <string>

#include "tools/ToolCommand.h"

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
