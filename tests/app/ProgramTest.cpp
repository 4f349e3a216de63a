/*
 * Checks how the program reads its command line, what it hands to the engine as configuration, and
 * with which exit code a run ends. The parser, configuration and missing-file tests call the code
 * in this process. The signal test starts the built program as a child and follows it through the
 * log and save file in its data folder.
 */
#include "app/Program.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace Desktop {
namespace {

TEST(CommandLine, FlagsAndTheirErrors) {
  std::string error;
  auto cl = ParseCommandLine({"--headless", "--sound", "--frames", "12", "--window", "300x500", "--scene", "Gallery"},
                             error);
  // Stops the test here on a failed parse, since the lines below dereference the result.
  ASSERT_TRUE(cl);
  EXPECT_TRUE(cl->headless);
  EXPECT_TRUE(cl->sound);
  EXPECT_EQ(cl->frames, 12);
  EXPECT_EQ(cl->windowWidth, 300);
  EXPECT_EQ(cl->windowHeight, 500);
  EXPECT_EQ(cl->scene, "Gallery");

  // Each row pairs arguments with a part of the expected message. The bracketed reason tells the
  // kinds of mistake apart: " 5" is refused for its space, \"30x40\" is well formed but under 64
  // each way, and the twenty nines are too large for a 64-bit integer and count as out of range.
  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"--frames", "ten"}, "--frames needs a whole number (0 or more), not \"ten\" (not a number)"},
      {{"--frames", "5x"}, "--frames needs a whole number (0 or more), not \"5x\" (not a number)"},
      {{"--frames", " 5"}, "not \" 5\" (not a number)"},
      {{"--frames", ""}, "not \"\" (empty)"},
      {{"--frames", "-1"}, "not \"-1\" (out of range)"},
      {{"--frames", "99999999999999999999"}, "(out of range)"},
      {{"--frames"}, "--frames needs a value"},
      {{"--window", "30x40"}, "--window needs WIDTHxHEIGHT (at least 64x64), not \"30x40\" (out of range)"},
      {{"--window", "640x480x"}, "not \"640x480x\" (not a number)"},
      {{"--window", "640"}, "not \"640\" (no 'x')"},
      {{"--window", "x480"}, "(empty)"},
      {{"--fullscreen"}, "unknown flag \"--fullscreen\""},
  };
  for (const auto& [args, message] : bad) {
    // Cleared so that a message from the row before cannot satisfy this one.
    error.clear();
    EXPECT_FALSE(ParseCommandLine(args, error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(Program, AHostSettingsFileThatIsNotThereStopsTheRun) {
  Engine::Log::SetStderr(false);
  TempDir data;
  CommandLine cl;
  cl.headless = true;
  // Should the missing file be accepted, the run still ends after one frame and the test fails
  // instead of hanging.
  cl.frames = 1;
  cl.contentDir = std::string(QUILLET_SOURCE_DIR) + "/content";
  cl.dataDir = data.Path();
  cl.hostConfig = data.File("no-such-host.json");
  EXPECT_EQ(RunProgram(cl), 1);
}

TEST(Program, TellsTheEngineItsNameAndWindow) {
  CommandLine cl;
  cl.windowWidth = 300;
  cl.windowHeight = 500;
  const Engine::AppConfig config = MakeAppConfig(cl);
  EXPECT_EQ(config.organisation, ORGANISATION);
  EXPECT_EQ(config.applicationName, APPLICATION_NAME);
  EXPECT_EQ(config.title, WINDOW_TITLE);
  EXPECT_EQ(config.windowWidth, 300);
  EXPECT_EQ(config.windowHeight, 500);
  // A command line without a window size starts from the engine's own default width.
  EXPECT_EQ(CommandLine{}.windowWidth, Engine::DEFAULT_WINDOW_WIDTH);
}

// A headless run without --frames only ends when told to; a signal must end it like
// closing the window does: objects destroyed, the save file written, the log closed.
class ProgramSignal : public ::testing::TestWithParam<int> {};

TEST_P(ProgramSignal, EndsAHeadlessRunCleanly) {
  TempDir data;
  const std::string log = data.File("quillet.log");
  // A child process is needed because the signal would otherwise hit the test runner.
  ChildProcess game({std::string(QUILLET_BIN_DIR) + "/quillet", "--headless", "--scene", "PuzzleLab", "--content",
                     std::string(QUILLET_SOURCE_DIR) + "/content", "--data-dir", data.Path()});
  ASSERT_TRUE(game.Started());
  // Wait until the scene runs (its save owner has started), however slow the machine.
  bool running = false;
  // Up to 6000 tries with 10 ms between them, so it gives up after about a minute plus the time
  // for reading.
  for (int i = 0; i < 6000 && !running; ++i) {
    running = Engine::Files::ReadAll(log).value_or("").find("Save file path") != std::string::npos;
    if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(running) << Engine::Files::ReadAll(log).value_or("no log");
  // No save file exists yet, so the one found at the end was written after this point.
  ASSERT_FALSE(Engine::Files::Exists(data.File("save.txt")));

  ASSERT_TRUE(game.Signal(GetParam()));
  const std::optional<int> exitCode = game.WaitFor(std::chrono::seconds(30));
  ASSERT_TRUE(exitCode.has_value()) << "still running after the signal";
  // Exit code 0 means the program returned by itself and was not killed by the signal.
  EXPECT_EQ(*exitCode, 0);
  const std::string text = Engine::Files::ReadAll(log).value_or("");
  EXPECT_NE(text.find("quit requested"), std::string::npos) << text;
  EXPECT_NE(text.find("quillet stopped"), std::string::npos) << text;
  // A missing file reads as an empty text here, so both a missing and an empty save fail.
  EXPECT_FALSE(Engine::Files::ReadAll(data.File("save.txt")).value_or("").empty());
}

// The last argument names the cases, giving Program/ProgramSignal.EndsAHeadlessRunCleanly/Term and
// /Int in place of numbers.
INSTANTIATE_TEST_SUITE_P(Program, ProgramSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& test) { return std::string(test.param == SIGTERM ? "Term" : "Int"); });

}  // namespace
}  // namespace Desktop
