/*
 * Forks and executes one program, then collects its end at most once. Both waiting methods share
 * m_waited and m_status: whichever reaps the child stores the status, and later calls answer from
 * it, because a reaped pid cannot be waited for again and may be reused.
 */
#include "support/ChildProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& outputFile) {
  if (argv.empty()) return;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // execv needs a null pointer after the last argument.
  args.push_back(nullptr);
  const std::string out = outputFile.empty() ? "/dev/null" : outputFile;
  // A failed fork leaves -1 here, which the other methods treat as not started.
  m_pid = fork();
  if (m_pid == 0) {
    // The child: default signal handling whatever the test runner set, output redirected.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      close(fd);
    }
    execv(args[0], args.data());
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (m_pid > 0 && !m_waited) {
    kill(m_pid, SIGKILL);
    Wait();
  }
}

bool ChildProcess::Signal(int signal) const { return m_pid > 0 && !m_waited && kill(m_pid, signal) == 0; }

int ChildProcess::Wait() {
  if (m_pid <= 0) return -1;
  int status = 0;
  if (!m_waited) {
    while (waitpid(m_pid, &status, 0) < 0) {
      if (errno != EINTR) return -1;
    }
    m_waited = true;
    m_status = status;
  }
  return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds timeout) {
  if (m_pid <= 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!m_waited) {
    int status = 0;
    // WNOHANG returns 0 while the child runs, so the loop polls every 5 ms until the deadline.
    const pid_t done = waitpid(m_pid, &status, WNOHANG);
    if (done == m_pid) {
      m_waited = true;
      m_status = status;
    } else if (done < 0 && errno != EINTR) {
      return std::nullopt;
    } else if (std::chrono::steady_clock::now() >= deadline) {
      kill(m_pid, SIGKILL);
      Wait();
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}
