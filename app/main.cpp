/*
 * Turns the arguments into flags and runs the program with them; a bad flag prints the error and
 * the usage and exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto commandLine = Desktop::ParseCommandLine(args, error);
  if (!commandLine) {
    std::fprintf(stderr, "quillet: %s\n%s", error.c_str(), Desktop::CommandLineUsage());
    return 2;
  }
  return Desktop::RunProgram(*commandLine);
}
