// Runs a command through the shell and captures its stdout and exit code (tests that
// check our programs against themselves and against independent tools).
#pragma once
#include <string>

struct ShellRun {
  int exitCode = -1;  // -1 when it could not run or did not exit normally
  std::string out;
};

ShellRun RunShell(const std::string& command);
// Single-quotes text for the shell.
std::string ShellQuote(const std::string& text);
