// Runs the real program headless with automation scripts, as QA does, and checks what
// it leaves behind: the exit code, the "FILE:LINE: reason" line and the save file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Files.h"
#include "framework/save/SaveManager.h"
#include "framework/save/Utilities.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string err;
};

// quillet (--headless unless flags say otherwise) in the puzzle lab with a fresh data folder inside dir,
// playing scriptText from dir/play.txt (null: there is no such file).
ProgramRun RunLab(const TempDir& dir, const char* scriptText, const std::string& flags = "--headless",
                  const std::string& environment = "") {
  const std::string script = dir.File("play.txt");
  if (scriptText) {
    EXPECT_TRUE(Engine::Files::WriteAtomic(script, scriptText));
  }
  const std::string command = environment + ShellQuote(std::string(QUILLET_BIN_DIR) + "/quillet") + " " + flags +
                              " --content " + ShellQuote(std::string(QUILLET_SOURCE_DIR) + "/content") +
                              " --data-dir " + ShellQuote(dir.File("data")) + " --scene PuzzleLab --script " +
                              ShellQuote(script) + " 2>" + ShellQuote(dir.File("stderr")) + " >/dev/null";
  ProgramRun run;
  run.exitCode = RunShell(command).exitCode;
  run.err = Engine::Files::ReadAll(dir.File("stderr")).value_or("");
  return run;
}

TEST(ScriptRun, SolvesALevelOfEveryBoardKindAndTheSaveShowsThemCompleted) {
  TempDir dir;
  const ProgramRun run = RunLab(dir, R"(# one level of each board kind, placed by real drags
until-node Bar/Level
solve
expect-text-contains Bar/Level "solved!"
level Levels/lab/triangle/2
solve
level Levels/lab/hexagon-vertical/1
expect-no-node "Bar/Level/none here"
solve
# the hexagon columns come right after the rows: go there with the bar's button
click Next
click Next
expect-text-contains Level hexagon-horizontal/1
solve
expect-text-contains Level "solved!"
)");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  auto scrambled = Engine::Files::ReadAll(dir.File("data") + "/save.txt");
  ASSERT_TRUE(scrambled) << "no save file";
  const auto save =
      nlohmann::json::parse(Tessera::Utilities::EncryptDecrypt(*scrambled, Tessera::SaveManager::key));
  std::map<std::string, int> completed;
  for (const auto& entry : save.at("game").at("last_completed")) {
    completed[entry.at("pack_id").get<std::string>()] = entry.at("last_completed_level").get<int>();
  }
  const std::map<std::string, int> expected = {
      {"lab_square", 0}, {"lab_triangle", 1}, {"lab_hexagon_v", 0}, {"lab_hexagon_h", 0}};
  EXPECT_EQ(completed, expected);
}

TEST(ScriptRun, PlaysInAWindowOfAnotherSizeToo) {
  // SDL's offscreen video driver gives a real window with no display; a machine
  // without it cannot run this case.
  TempDir dir;
  const std::string script =
      "until-node Bar/Level\n"
      "solve\n"
      "click Next\n"
      "expect-text-contains Level square/2\n"
      "drag Bar/Level 540,300 0.2\n"
      "solve\n"
      "expect-text-contains Level \"solved!\"\n";
  // The offscreen driver loads and unloads graphics libraries whose own start-up memory the
  // leak checker can no longer name once they are gone: leaks are not checked in this child.
  const ProgramRun run = RunLab(dir, script.c_str(), "--window 360x640",
                                "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ");
  if (run.err.find("SDL could not start") != std::string::npos ||
      run.err.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << run.err;
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(ScriptRun, FailuresAndBadLinesGiveTheirExitCodeAndLine) {
  struct Case {
    const char* script;
    const char* flags;
    int exitCode;
    const char* message;  // after "FILE:"
  };
  const Case cases[] = {
      // A failed expectation stops at its line; the lines before it ran.
      {"frames 2\nexpect-text-contains Bar/Level triangle\nlog never\n", "--headless", 1,
       ":2: \"Canvas/Bar/Level\" shows \""},
      {"# waits\n\nuntil-node NoSuchButton 0.2\n", "--headless", 1,
       ":3: \"NoSuchButton\" did not become visible within 0.2 s"},
      {"click Bar/Nowhere\n", "--headless", 1, ":1: there is no node \"Bar/Nowhere\""},
      // A line that does not parse stops the run before anything happens: the screenshot
      // on line 1 is never taken.
      {"screenshot SHOT\nframes 2\nfraems 3\n", "--headless", 2, ":3: unknown command \"fraems\""},
      {"wait soon\n", "--headless", 2, ":1: \"soon\" is not a number of seconds"},
      {"expect-view NoSuchView Open\n", "--headless", 2, ":1: there is no view class \"NoSuchView\""},
      {"log \"not closed\n", "--headless", 2, ":1: the quote at column 5 is not closed"},
      // The run ends before the script does: that is no pass.
      {"wait 5\nlog never\n", "--headless --frames 30", 1,
       ":1: the run stopped after --frames 30, before the script ended"},
      // A script that cannot be read at all.
      {nullptr, "--headless", 2, ":0: the script cannot be read"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::string text = c.script ? c.script : "";
    const std::string shot = dir.File("shot.png");
    if (auto at = text.find("SHOT"); at != std::string::npos) text.replace(at, 4, shot);
    const ProgramRun run = RunLab(dir, c.script ? text.c_str() : nullptr, c.flags);
    EXPECT_EQ(run.exitCode, c.exitCode) << text << run.err;
    EXPECT_NE(run.err.find(dir.File("play.txt") + c.message), std::string::npos) << text << run.err;
    EXPECT_EQ(run.err.find("never"), std::string::npos) << text;
    EXPECT_FALSE(Engine::Files::Exists(shot)) << text;
  }
}

}  // namespace
