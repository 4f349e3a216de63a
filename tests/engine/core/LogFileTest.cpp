// The log file: every line reaches it at once, unless a tool asks for buffering; then
// info lines wait for a warning or error, for switching back, or for the file to close.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

TEST(LogFile, LinesArriveAtOnceUnlessBufferedThenAtAWarningOrTheClose) {
  struct Case {
    const char* name;
    bool buffered;
    void (*release)();  // what brings waiting lines to the file
  };
  const Case cases[] = {
      {"at once", false, [] {}},
      {"buffered, a warning", true, [] { Log::Warning("W-line"); }},
      {"buffered, an error", true, [] { Log::Error("E-line"); }},
      {"buffered, switched back", true, [] { Log::SetFileBuffered(false); }},
      {"buffered, closed", true, [] { Log::SetFile(""); }},
  };
  Log::SetStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("game.log");
    Log::SetFile(path);
    Log::SetFileBuffered(c.buffered);
    Log::Info("first info line");
    Log::Info("second info line");
    const auto Text = [&] { return Files::ReadAll(path).value_or(""); };
    EXPECT_EQ(Text().find("second info line") != std::string::npos, !c.buffered);
    c.release();
    const std::string text = Text();
    EXPECT_NE(text.find("[I] first info line\n[I] second info line\n"), std::string::npos) << text;
    Log::SetFile("");
    Log::SetFileBuffered(false);
  }
}

}  // namespace
}  // namespace Engine
