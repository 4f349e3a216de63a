// Runs the built tessera-tool with arguments and captures its exit code, stdout and stderr.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "support/TempDir.h"

// An exit code of -1 means that the tool could not be started or did not end normally, for
// instance when a signal killed it.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Within single quotes a shell takes all characters literally except the quote itself, which is
// written by closing, escaping and reopening: it's becomes 'it'\''s'.
inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline ToolRun RunTool(const std::vector<std::string>& args) {
  TempDir scratch;
  std::string command = ShellQuote(std::string(QUILLET_BIN_DIR) + "/tessera-tool");
  for (const auto& a : args) command += " " + ShellQuote(a);
  // popen passes on only stdout, so stderr goes to a file, read after pclose has waited for the
  // tool to end.
  command += " 2>" + ShellQuote(scratch.File("stderr"));
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = Engine::Files::ReadAll(scratch.File("stderr")).value_or("");
  return run;
}
