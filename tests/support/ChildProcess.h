// Starts a program as a child process without a shell (signals reach it directly),
// so tests can signal it and read how it ended.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // argv[0] is the program's path. Output goes to /dev/null unless outputFile is given.
  explicit ChildProcess(const std::vector<std::string>& argv, const std::string& outputFile = "");
  ~ChildProcess();  // kills a child still running
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return m_pid > 0; }
  bool Signal(int signal) const;
  // Waits for the end: the exit code, or -1 when it did not exit normally (killed).
  int Wait();
  // As Wait, but gives up after `timeout`: then the child is killed and the result is empty,
  // so a child that ignores what it was sent fails the test instead of hanging it.
  std::optional<int> WaitFor(std::chrono::milliseconds timeout);

 private:
  pid_t m_pid = -1;
  bool m_waited = false;
  int m_status = 0;
};
