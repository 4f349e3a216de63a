// Runs the built tessera-tool with arguments and captures its exit code, stdout and stderr.
// ToolLine takes the arguments as shell text (quotes and redirections allowed).
#pragma once
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args) {
  TempDir scratch;
  std::string command = ShellQuote(std::string(QUILLET_BIN_DIR) + "/tessera-tool");
  for (const auto& a : args) command += " " + ShellQuote(a);
  command += " 2>" + ShellQuote(scratch.File("stderr"));
  ShellRun shell = RunShell(command);
  ToolRun run;
  run.exitCode = shell.exitCode;
  run.out = std::move(shell.out);
  run.err = Engine::Files::ReadAll(scratch.File("stderr")).value_or("");
  return run;
}

// The arguments as one shell text (quoting and substitutions are the caller's).
inline ToolRun ToolLine(const std::string& arguments) {
  TempDir scratch;
  ShellRun shell = RunShell(ShellQuote(std::string(QUILLET_BIN_DIR) + "/tessera-tool") + " " + arguments + " 2>" +
                            ShellQuote(scratch.File("stderr")));
  return ToolRun{shell.exitCode, std::move(shell.out), Engine::Files::ReadAll(scratch.File("stderr")).value_or("")};
}
