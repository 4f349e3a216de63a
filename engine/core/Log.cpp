/*
 * Sends each log line to stderr, the open file and the registered sinks, in that order. The level
 * helpers and the fail-soft entry all go through one write function, which reads its switches from
 * one shared state, so a changed switch applies from the next line.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct LogState {
  bool enabled = true;
  bool toStderr = true;
  std::FILE* file = nullptr;
  bool fileBuffered = false;
  int nextSinkId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
  bool inSink = false;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "I";
    case LogLevel::Warning: return "W";
    case LogLevel::Error: return "E";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::FailSoft(const char* file, int line, std::string_view message) {
  Write(LogLevel::Error, Format(file, ":", line, ": ", message));
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (!s.enabled) return;
  if (s.toStderr) {
    // A string_view need not end in a zero byte, so its length is passed along with the text.
    std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(message.size()), message.data());
  }
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", LevelTag(level), static_cast<int>(message.size()), message.data());
    // A warning or error also flushes the info lines buffered before it, so the file shows what
    // led up to it.
    if (!s.fileBuffered || level != LogLevel::Info) std::fflush(s.file);
  }
  // A sink that logs would recurse forever; its lines only go to stderr and the file.
  if (s.inSink) return;
  s.inSink = true;
  for (auto& entry : s.sinks) entry.second(level, message);
  s.inSink = false;
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetStderr(bool on) { State().toStderr = on; }

void Log::SetFileBuffered(bool buffered) {
  LogState& s = State();
  s.fileBuffered = buffered;
  if (!buffered && s.file) std::fflush(s.file);
}

// The old file is closed first. If the new one cannot be opened, file stays null and logging goes
// on without it; that notice goes straight to stderr, whatever SetEnabled or SetStderr chose.
void Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (path.empty()) return;
  s.file = std::fopen(path.c_str(), "a");
  if (!s.file) std::fprintf(stderr, "[W] cannot open log file %s\n", path.c_str());
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  int id = s.nextSinkId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

// Ids count upwards and are not handed out again, so removing the same id twice does nothing the
// second time.
void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it) {
    if (it->first == id) {
      sinks.erase(it);
      return;
    }
  }
}

}  // namespace Engine
