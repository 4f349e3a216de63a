// Log: the engine's log at three levels, written to stderr and to a log file in the
// data folder. The host can switch logging off and on at run time (SetEnabled).
// Sinks let tests and the in-game console see every line; a sink must not log.
//
// Failing soft. Two macros turn "this should not happen" into one log line and an
// early return instead of a crash:
//   ENGINE_FAIL_IF(cond, value, pieces...)    our own invariant: asserts in debug
//                                             builds, logs file:line and returns in release.
//   ENGINE_REJECT_IF(cond, value, pieces...)  outside data (content, saves, the host):
//                                             logs file:line and returns, never asserts.
// `value` is what the function returns; leave it empty in a void function:
//   ENGINE_FAIL_IF(!level, , "[GameArea] SetupLevel | no level");
#pragma once
#include <cassert>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Off: nothing reaches stderr, the file or the sinks.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Quiet: sinks and the file still get every line, stderr does not (tests use it).
  static void SetStderr(bool on);

  // Opens (appends to) the log file; an empty path closes it.
  static void SetFile(const std::string& path);
  // The file gets every line at once by default, so a killed program keeps its last
  // words. Buffered, info lines wait in memory until a warning or error, a full buffer,
  // switching back or closing the file: for tools that log thousands of lines a second.
  static void SetFileBuffered(bool buffered);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Joins the pieces with operator<<, for messages made of several values.
  template <class... A>
  static std::string Format(const A&... pieces) {
    std::ostringstream out;
    (out << ... << pieces);
    return out.str();
  }

  // Logs "file:line: message" at error level (the macros below call it).
  static void FailSoft(const char* file, int line, std::string_view message);
};

}  // namespace Engine

#define ENGINE_REJECT_IF(condition, returnValue, ...)                                 \
  do {                                                                               \
    if (condition) {                                                                 \
      ::Engine::Log::FailSoft(__FILE__, __LINE__, ::Engine::Log::Format(__VA_ARGS__)); \
      return returnValue;                                                            \
    }                                                                                \
  } while (0)

#define ENGINE_FAIL_IF(condition, returnValue, ...)                                   \
  do {                                                                               \
    if (condition) {                                                                 \
      ::Engine::Log::FailSoft(__FILE__, __LINE__, ::Engine::Log::Format(__VA_ARGS__)); \
      assert(false && "invariant failed: see the log line above");               \
      return returnValue;                                                            \
    }                                                                                \
  } while (0)
