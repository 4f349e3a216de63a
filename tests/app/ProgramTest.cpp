#include "app/Program.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace Desktop {
namespace {

TEST(CommandLine, FlagsAndTheirErrors) {
  std::string error;
  auto cl = ParseCommandLine({"--headless", "--frames", "12", "--window", "300x500", "--scene", "Gallery"}, error);
  ASSERT_TRUE(cl);
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 12);
  EXPECT_EQ(cl->windowWidth, 300);
  EXPECT_EQ(cl->windowHeight, 500);
  EXPECT_EQ(cl->scene, "Gallery");

  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--frames"}, "--frames needs a value"},
      {{"--window", "30x40"}, "--window needs WIDTHxHEIGHT"},
      {{"--fullscreen"}, "unknown flag \"--fullscreen\""},
  };
  for (const auto& [args, message] : bad) {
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
  cl.frames = 1;
  cl.contentDir = std::string(QUILLET_SOURCE_DIR) + "/content";
  cl.dataDir = data.Path();
  cl.hostConfig = data.File("no-such-host.json");
  EXPECT_EQ(RunProgram(cl), 1);
}

}  // namespace
}  // namespace Desktop
